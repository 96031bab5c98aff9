#pragma once

#include "engine/ui/canvas_state.h"
#include "engine/ui/geometry.h"

namespace Engine {

/// Cuts its object and everything beneath it to its rectangle, for the eye and for the pointer.
class Mask final : public CanvasModifier {
public:
    Margins Padding;

    void Describe(Fields& fields) override;
    void Construct() override;
    void Modify(CanvasState& state) const override;
};

}  // namespace Engine
