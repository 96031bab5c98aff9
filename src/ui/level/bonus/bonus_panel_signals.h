#pragma once

#include "meta/boosters/booster_type.h"

// The level's bonus panel, on the level scene's bus.

namespace Game {

/// A tutorial shows or hides the slot of one bonus.
struct ToggleBonusSlotSignal {
    Game::BonusType BonusType = Game::BonusType::Acceleration;
    bool Enabled = false;
};

/// Whether some bonus can be used changed; the slots look again.
struct BonusPanelUpdateSignal {};

}  // namespace Game
