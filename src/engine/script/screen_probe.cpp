/*
 * Works out which part of the screen an object covers and where a tap would reach it. An object's
 * own area comes from its graphic, else its collider, else its renderer; without one, the areas of
 * its children are joined. World bounds are projected through a camera and clipped to the screen,
 * so what lies wholly outside has no area. The cameras are gathered once, when the probe is made,
 * so use a probe at once and do not keep it across frames.
 */
#include "engine/script/screen_probe.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_block.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace Engine {

namespace {

template <class T>
const T* FindRunning(const SceneObject& object) {
    // The first running one counts, so a disabled component does not hide a later one of the same
    // type.
    const std::vector<T*> components = object.GetComponents<T>();
    const auto running = std::ranges::find_if(components, &T::IsRunning);
    return running == components.end() ? nullptr : *running;
}

std::optional<Rect> ProjectToScreen(const Rect& worldBounds, const Camera& camera) {
    const Rect area = Intersect(camera.GetWorldToScreen().BoundsOf(worldBounds), Screen::Bounds());
    return HasArea(area) ? std::optional(area) : std::nullopt;
}

/// The middle may lie under the UI or, in a concave shape, outside it; a player would then aim a little to the side.
std::optional<Vector2> FindFreePoint(const Collider& collider, const Rect& area, const Camera& camera) {
    // Tried row by row from the middle: (0.5, 0.5), then (0.3, 0.5), and so on through 25 points.
    constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vector2 point = area.At({x, y});
            if (collider.Contains(camera.ScreenToWorld(point)) && !Ui::Raycast(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

ScreenProbe::ScreenProbe() : _cameras(Scenes::FindComponents<Camera>()) {
    std::erase_if(_cameras, [](const Camera* camera) { return !camera->IsRunning() || camera->Target; });
}

std::optional<Rect> ScreenProbe::GetArea(SceneObject& object) const {
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<Rect> area = GetOwnArea(object);
    if (area) {
        return area;
    }
    for (SceneObject* child : object.GetChildren()) {
        if (const std::optional<Rect> part = GetArea(*child)) {
            // Grows to the box around the visible children: 0 to 10 and 20 to 30 give 0 to 30, gap
            // included.
            area = area.value_or(*part).Including(part->Min).Including(part->Max);
        }
    }
    return area;
}

std::optional<Vector2> ScreenProbe::FindTapPoint(SceneObject& object, const Rect& area) const {
    if (const auto* collider = FindRunning<Collider>(object); collider && Camera::Main()) {
        return FindFreePoint(*collider, area, *Camera::Main());
    }
    return Ui::TakesTaps(object) ? std::optional(Ui::GetVisibleRect(object)->Center()) : std::nullopt;
}

std::string ScreenProbe::GetText(const SceneObject& object) {
    const auto* text = object.GetComponent<TextBlock>();
    return text ? text->GetShownText() : std::string();
}

std::optional<Rect> ScreenProbe::GetOwnArea(SceneObject& object) const {
    if (const auto* graphic = FindRunning<Graphic>(object)) {
        // A graphic decides alone, even when it has nothing to show; a fully transparent one
        // counts if it takes taps.
        return graphic->GetAlpha() > 0 || Ui::TakesTaps(object) ? Ui::GetVisibleRect(object) : std::nullopt;
    }
    if (const auto* collider = FindRunning<Collider>(object); collider && Camera::Main()) {
        return ProjectToScreen(collider->GetBounds(), *Camera::Main());
    }
    const auto* renderer = FindRunning<Renderer>(object);
    if (!renderer || renderer->GetAlpha() <= 0 || dynamic_cast<const Canvas*>(renderer)) {
        return std::nullopt;
    }
    const auto camera = std::ranges::find_if(_cameras, [&](const Camera* one) { return renderer->IsSeenBy(one); });
    return camera == _cameras.end() ? std::nullopt : ProjectToScreen(renderer->GetBounds(), **camera);
}

}  // namespace Engine
