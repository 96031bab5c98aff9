#pragma once

#include "meta/bonuses/bonus_settings.h"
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

/// A bonus ended: its timer ran out or its effect is complete. Its handlers undo what it did.
struct StopBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// Suspends a running bonus, which keeps its time left and its effects; the handlers of its stop do not hear it.
struct CancelBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// Continues a suspended bonus.
struct ResumeBonusSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// A bonus started, stopped, was suspended or resumed.
struct BonusStateChangedSignal {
    BonusType BonusType = BonusType::Acceleration;
    Game::BonusState BonusState = Game::BonusState::Disable;
};

/// A bonus count went down, or was set; of the kind as stored.
struct BonusSpentSignal {
    BonusType BonusType = BonusType::Acceleration;
};

/// A bonus count went up; of the kind as stored.
struct BonusAcquireSignal {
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
