#pragma once

#include "engine/async/routine.h"
#include "interactables/kinds/taps/many_tap_controller.h"

namespace Game {

/// A meteor: hidden in the sky until its landing way point is free (and, with `IsTrigger`, until `Trigger` no longer
/// bars its own way point), it then falls onto its place, bars it, and moves on to its impact state. Taps on its tap
/// series are routed as on every tap-series object: only the completing tap moves it on.
class MeteorStateController final : public ManyTapController {
public:
    /// Wait for `Trigger`, and fall without delay.
    bool IsTrigger = false;
    /// Seconds before the fall when there is no trigger.
    float DelayFalling = 0;
    /// Seconds of the fall.
    float TimeFalling = 1.5f;
    StateController* Trigger = nullptr;

    void Describe(Fields& fields) override;

    void Initialize() override;
    void Tick() override;

    bool IsFalling() const { return _falling; }

private:
    bool IsLandingFree() const;
    bool IsTriggerReleased() const;
    Routine Fall();

    /// Where it lands: where it stood when it initialised.
    Vector3 _startPos;
    bool _falling = false;
};

}  // namespace Game
