#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Game {

struct GamePauseChangedSignal;

/// A decoration that floats up and down and now and then swings a little. A pause stops the float, never the swing.
class LevitateTransformComponent final : public Component {
public:
    float MinShakeDelay = 0.5f;
    float MaxShakeDelay = 10;
    float MaxFloatDuration = 4;
    float MinFloatDuration = 3;
    float ShakeForce = 10;  ///< Degrees.
    float ShakeSpeed = 6;   ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Construct() override;
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);
    void StartFloat();
    void StartShake();

    Tween _floatSequence;
    Tween _shakeSequence;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
