#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// The twist of the quick resources' crate on the map: the same as the canvas's, drawn by a sprite.
class FXSwirlEffect final : public Component {
public:
    /// Active at `position` for `time` + 0.2 s, then hidden with no twist.
    void Enable(Vector3 position, float time);
    void Disable();
    void SetPower(float power);
    float GetPower() const;

    void Construct() override;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    TweenSequence _sequence;
};

}  // namespace Game
