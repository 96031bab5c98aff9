#pragma once

#include "engine/ui/canvas_state.h"

namespace Engine {

/// Fades its object with everything beneath it, and switches their input. Groups multiply.
class CanvasGroup final : public CanvasModifier {
public:
    /// When false, the controls beneath do not react but still stop the pointer.
    bool Interactable = true;
    /// When false, the pointer passes through.
    bool BlocksInput = true;

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Describe(Fields& fields) override;
    void Modify(CanvasState& state) const override;

private:
    float _alpha = 1;
};

}  // namespace Engine
