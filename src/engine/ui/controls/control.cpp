/*
 * Tints the state from a control's switch and its pressed and hovered flags, and passes a click to
 * Activate only while input is accepted.
 */
#include "engine/ui/controls/control.h"

#include "engine/math/codecs.h"

namespace Engine {

bool Control::AcceptsInput() const {
    return IsRunning() && _isInteractable && CanvasState::Of(Object()).IsInteractable;
}

void Control::Describe(Fields& fields) {
    fields("Interactable", _isInteractable);
    fields("HoverTint", HoverTint);
    fields("PressedTint", PressedTint);
    fields("DisabledTint", DisabledTint);
}

// Otherwise a control disabled under the pointer could come back still tinted.
void Control::OnDisable() {
    _isPressed = false;
    _isHovered = false;
}

void Control::Modify(CanvasState& state) const {
    if (!_isInteractable) {
        state.Tint = state.Tint * DisabledTint;
    } else if (_isHovered && state.IsInteractable) {
        // A press shows only while hovered.
        state.Tint = state.Tint * (_isPressed ? PressedTint : HoverTint);
    }
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (AcceptsInput()) {
        Activate(event);
    }
}

}  // namespace Engine
