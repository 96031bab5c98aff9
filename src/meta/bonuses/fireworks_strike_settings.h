#pragma once

#include "core/prelude.h"

namespace Game {

/// A fireworks strike, as the bonus or as the pre-level booster.
struct FireworksStrikeSettings {
    int RocketTargets = 3;                ///< How many targets a strike draws.
    int ResourcesAfterBlockCleaning = 3;  ///< The tap resource's count when it takes the kind of the target's cost.
    float ResourceGrabTimeout = 5;        ///< Seconds before a tap resource collects itself.
    float RocketTimeoutFrom = 0.1f;       ///< The range of the extra delay between two launches.
    float RocketTimeoutTo = 0.3f;
    float CameraShakeTime = 0.3f;  ///< Seconds of shake a hit.
    float AimTimeout = 0.5f;       ///< Seconds between two aim marks, and from the last one to the launch.
    Asset<AudioClip> AimSound;

    void Describe(Fields& fields);
};

}  // namespace Game
