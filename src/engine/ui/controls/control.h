#pragma once

#include "engine/ui/canvas_state.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Engine {

/// Something to click. It tints its object and everything beneath it while it is hovered, pressed or switched off.
/// The pointer finds it through a graphic on or beneath its object.
class Control : public CanvasModifier,
                public IPointerPressHandler,
                public IPointerClickHandler,
                public IPointerHoverHandler {
public:
    Color HoverTint{0.95f, 0.95f, 0.95f};
    Color PressedTint{0.85f, 0.85f, 0.85f};
    Color DisabledTint{0.64f, 0.62f, 0.62f};

    /// Its own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Also asks the groups above it.
    bool AcceptsInput() const;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Modify(CanvasState& state) const override;

protected:
    /// It was clicked while it accepted input.
    virtual void Activate(const PointerEvent& event) = 0;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _isPressed = false; }
    void OnPointerEnter(const PointerEvent& /*event*/) override { _isHovered = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { _isHovered = false; }
    void OnPointerClick(const PointerEvent& event) override;

    bool _isInteractable = true;
    bool _isPressed = false;
    bool _isHovered = false;
};

}  // namespace Engine
