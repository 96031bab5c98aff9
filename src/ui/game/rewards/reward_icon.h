#pragma once

#include "core/prelude.h"

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
enum class ChestSetItemType;

/// The picture of a kind of reward, as the reward windows show it: the coins, the lives' heart, or the briefing icon of
/// the booster or bonus that the kind holds (an unlimited booster's too).
struct RewardIcon {
    /// Which of the coin manager's pictures stands for coins.
    enum class ECoins { Single, Stack };

    const CoinManager* Coins = nullptr;
    const EnergyManager* Energy = nullptr;
    const BonusManager* Bonuses = nullptr;
    const BoosterManager* Boosters = nullptr;
    ECoins CoinPicture = ECoins::Stack;

    /// None for another kind, such as a medal: the caller says so in its own words.
    Asset<Sprite> Find(ChestSetItemType type) const;
};

}  // namespace Game
