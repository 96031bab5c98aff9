#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Game {

/// The wobble that draws the player's eye to an object that waits for taps.
struct ShakingSettings {
    float Power = 7;  ///< Degrees; 0 or less switches the wobble off.

    void Describe(Fields& fields);
};

/// An endless wobble of the object: a pause, then a few swings of `power` degrees either way. Empty for no power.
Engine::TweenSequence Wobble(const Owner* owner, SceneObject& object, float power);

}  // namespace Game
