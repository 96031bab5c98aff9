#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
}

namespace Game {

/// The twist of the view behind the quick resources' crate, on the level canvas: it winds up while the crate drops
/// and unwinds as it lands.
class FXSwirlImageEffect final : public Component {
public:
    static constexpr float PeakPower = 0.3f;
    static constexpr float UnwindTime = 0.2f;
    static constexpr float RestPower = 0.2f;

    /// Active at `position` for `time` + 0.2 s, then hidden with no twist.
    void Enable(Vector3 position, float time);
    void Disable();
    void SetPower(float power);
    float GetPower() const;

    void Construct() override;

private:
    Engine::Image* _image = nullptr;
    TweenSequence _sequence;
};

}  // namespace Game
