#pragma once

#include "meta/boosters/booster_type.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class IHammerBonusProvider;

/// A bonus count was set, increased, decreased or reset.
struct BonusCountChangedSignal {};

/// The player picked a bonus on the level's bonus panel.
struct StartBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// Something changed which objects a bonus can reach, or whether it can be used at all.
struct UpdateBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// A bonus ended: its timer ran out or its effect is complete.
struct StopBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// Abandons a bonus that is still being aimed.
struct CancelBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// A bonus took effect on a level object: a hammer strike or a firework rocket's hit.
struct BonusAppliedSignal {
    BonusType Type = BonusType::Acceleration;
    Engine::SceneObject* Target = nullptr;
};

/// The hammer finished a level object.
struct HammerBonusApplied {
    IHammerBonusProvider* Target = nullptr;
};

}  // namespace Game
