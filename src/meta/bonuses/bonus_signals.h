#pragma once

#include "meta/boosters/booster_type.h"

namespace Game {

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

}  // namespace Game
