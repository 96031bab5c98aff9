/*
 * Finds the graphics under a screen point and orders them from the topmost down. Each cast first
 * brings the layout up to date, then gathers the graphics that take taps, cover the point and are
 * not refused by CanvasState, and sorts them by the order in which they are drawn. The list of
 * candidates is kept by the graphics themselves, which add and remove themselves as they are
 * enabled and disabled.
 */
#include "engine/ui/events/raycaster.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_state.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

bool Covers(const Graphic& graphic, Vector2 worldPoint) {
    const Rect rect = graphic.GetRectTransform().GetRect();
    const Affine& localToWorld = graphic.Object().GetLocalToWorld();
    // A transform scaled to nothing has no inverse, so it is ruled out first.
    return localToWorld.Determinant() != 0 && rect.Contains(localToWorld.Inverse().Apply(worldPoint));
}

/// Greater for what is drawn later.
auto GetDrawOrder(const Graphic* graphic) {
    const Canvas& canvas = graphic->GetCanvas()->GetSortingCanvas();
    const Camera* camera = canvas.GetCamera();
    std::vector<int> siblingIndices;
    for (const SceneObject* object = &graphic->Object(); object != &canvas.Object(); object = object->GetParent()) {
        siblingIndices.push_back(object->GetSiblingIndex());
    }
    // From the canvas down, the indices compare like the words of a dictionary: a child at [2, 0]
    // comes after its parent at [2] and before the parent's next sibling at [3].
    std::ranges::reverse(siblingIndices);
    // The first difference decides: a canvas without a camera lies above any with one, and Z is
    // negated so that the smaller Z counts as later.
    return std::tuple(camera == nullptr, camera ? camera->Depth : 0, canvas.SortingLayer, canvas.SortingOrder,
                      -canvas.Object().GetPosition().Z, canvas.GetSerial(), std::move(siblingIndices));
}

}  // namespace

std::vector<SceneObject*> Raycaster::Cast(Vector2 screenPoint) const {
    return Cast(screenPoint, _graphics.size());
}

SceneObject* Raycaster::CastTopmost(Vector2 screenPoint) const {
    const std::vector<SceneObject*> hits = Cast(screenPoint, 1);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<SceneObject*> Raycaster::Cast(Vector2 screenPoint, size_t most) const {
    // Pending layout changes would otherwise leave the rectangles below out of date.
    Layout::Flush();
    // The order of drawing is read once for each graphic that takes the point, not at each comparison of the sort.
    using DrawOrder = decltype(GetDrawOrder(nullptr));
    std::vector<std::pair<DrawOrder, Graphic*>> hits;
    std::vector<const SceneObject*> refusing;
    const Canvas* canvas = nullptr;
    Vector2 worldPoint;
    for (Graphic* graphic : _graphics) {
        // Nothing beneath a disabled canvas is shown, so the windows built ahead and hidden cost no more than this.
        if (!graphic->TakesTaps || !graphic->GetCanvas() || !graphic->GetCanvas()->IsEnabled()) {
            continue;
        }
        // The point is converted again only when the canvas changes, so neighbours in the list
        // that share a canvas share the result.
        if (canvas != graphic->GetCanvas()) {
            canvas = graphic->GetCanvas();
            worldPoint = canvas->GetWorldToScreen().Inverse().Apply(screenPoint);
        }
        if (Covers(*graphic, worldPoint) && CanvasState::TakesInputAt(graphic->Object(), worldPoint, refusing)) {
            hits.emplace_back(GetDrawOrder(graphic), graphic);
        }
    }
    std::ranges::stable_sort(hits, std::greater(), [](const auto& hit) -> const DrawOrder& { return hit.first; });

    std::vector<SceneObject*> objects;
    for (const auto& [order, graphic] : hits) {
        // The limit applies after the sort, since the topmost graphic may be anywhere in the list.
        if (objects.size() == most) {
            break;
        }
        objects.push_back(&graphic->Object());
    }
    return objects;
}

}  // namespace Engine
