/*
 * Answers questions about the UI from its current state, in screen pixels. Hit tests go to the
 * Raycaster; visibility is worked out by cutting an object's rectangle down by its clip and then
 * by the screen, and TakesTaps joins the two by casting at the middle of what is left.
 */
#include "engine/ui/ui.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_state.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/delivery.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

SceneObject* Ui::Raycast(Vector2 screenPoint) {
    return Runtime::Get<Raycaster>().CastTopmost(screenPoint);
}

std::vector<SceneObject*> Ui::RaycastAll(Vector2 screenPoint) {
    return Runtime::Get<Raycaster>().Cast(screenPoint);
}

bool Ui::IsPointerOver() {
    return Raycast(Input::MousePosition()) != nullptr;
}

bool Ui::Contains(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>(Inactive::Include) != nullptr;
}

std::optional<Rect> Ui::GetVisibleRect(SceneObject& object) {
    if (!object.IsActiveInHierarchy() || !Contains(object)) {
        return std::nullopt;
    }
    // An object without a rectangle fills its parent's.
    const Rect whole = object.GetComponentInParent<RectTransform>()->GetWorldRect();
    const CanvasState state = CanvasState::Of(object);
    // A state without a clip falls back to the whole rectangle, so the intersection changes
    // nothing.
    const Rect clipped = Intersect(whole, state.Clip.value_or(whole));
    const Rect onScreen = Intersect(Canvas::GetWorldToScreen(object).BoundsOf(clipped), Screen::Bounds());
    return state.IsVisible() && HasArea(clipped) && HasArea(onScreen) ? std::optional(onScreen) : std::nullopt;
}

bool Ui::IsVisible(SceneObject& object) {
    return GetVisibleRect(object).has_value();
}

bool Ui::TakesTaps(SceneObject& object) {
    const std::optional<Rect> rect = GetVisibleRect(object);
    const Control* control = object.GetComponent<Control>();
    if (!rect || (control && !control->AcceptsInput())) {
        return false;
    }
    // The cast may hit a child's graphic, so the handler is looked up from the hit. If an
    // unrelated object covers the point, or a child handles the tap itself, the answer is false.
    SceneObject* const hit = Raycast(rect->Center());
    return FindPointerTarget<IPointerClickHandler>(hit) == &object ||
           FindPointerTarget<IPointerPressHandler>(hit) == &object;
}

void Ui::Click(SceneObject& object) {
    // An object that is not visible is still clicked, with the centre of a default rectangle as
    // the point.
    const Vector2 point = GetVisibleRect(object).value_or(Rect{}).Center();
    DeliverPointerEvent(FindPointerTarget<IPointerClickHandler>(&object), &IPointerClickHandler::OnPointerClick,
                        {.Position = point, .PressPosition = point, .Hit = &object});
}

}  // namespace Engine
