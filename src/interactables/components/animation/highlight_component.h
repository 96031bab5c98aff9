#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// A sprite that pulses to draw the eye: it fades out over a second and back over the next, for as long as it lives.
class HighlightComponent final : public Component {
public:
    void OnCreate() override;
};

}  // namespace Game
