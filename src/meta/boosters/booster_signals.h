#pragma once

#include <vector>

#include "meta/boosters/booster_type.h"

namespace Game {

/// A booster count was set, increased, decreased or reset.
struct BoosterCountChangedSignal {};

/// Boosters or unlimited time were granted, of the kind as stored.
struct BoosterAcquireSignal {
    Game::BoosterType BoosterType = Game::BoosterType::None;
};

/// A booster count was set or decreased, of the kind as stored.
struct BoosterSpentSignal {
    Game::BoosterType BoosterType = Game::BoosterType::None;
};

/// Unlimited time was granted or set.
struct BoosterInfTimeChangedSignal {};

/// A booster is used at the start of a level.
struct BoosterAppliedSignal {
    Game::BoosterType BoosterType = Game::BoosterType::None;
};

/// A booster won by an advertisement is used at the start of a level.
struct BoosterPromoAppliedSignal {
    Game::BoosterType BoosterType = Game::BoosterType::None;
};

/// The boosters of the level start to be staged. The list is the phase's own, and fills after the signal.
struct BoostersStartAppliedSignal {
    const std::vector<Game::BoosterType>* ListBoosterType = nullptr;
};

/// The staging on the level has finished.
struct BoostersStopAppliedSignal {};

/// The list of boosters won by advertisements changed.
struct PromoBoosterUpdatedSignal {};

}  // namespace Game
