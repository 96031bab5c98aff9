#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Scales a canvas so that the reference screen just fits: a wider or taller screen shows more, and nothing is cut
/// off. A screen canvas without one gets this default.
class CanvasScaler final : public Component {
public:
    Vector2 ReferenceResolution{1280, 720};

    float GetScaleFor(Vector2 pixels) const;

    void Describe(Fields& fields) override;
};

}  // namespace Engine
