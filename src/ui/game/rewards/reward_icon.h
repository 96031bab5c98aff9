#pragma once

#include "core/prelude.h"

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class LeaderboardManager;
enum class ChestSetItemType;

/// The picture of a kind of reward, as the reward windows show it: the coins, the lives' heart, the medal where a
/// window shows medals, or the briefing icon of the booster or bonus that the kind holds (an unlimited booster's too).
struct RewardIcon {
    /// Which of the coin manager's pictures stands for coins.
    enum class ECoins { Single, Stack };

    const CoinManager* Coins = nullptr;
    const EnergyManager* Energy = nullptr;
    const BonusManager* Bonuses = nullptr;
    const BoosterManager* Boosters = nullptr;
    /// None where a window has no picture for medals.
    const LeaderboardManager* Medals = nullptr;
    ECoins CoinPicture = ECoins::Stack;
    /// A count of boosters or bonuses shows its counterpart in the set of kinds in play, which is the one that the
    /// count goes to. An unlimited booster keeps its own picture.
    bool ShowsKindInPlay = false;

    /// None for another kind, such as a medal: the caller says so in its own words.
    Asset<Sprite> Find(ChestSetItemType type) const;
};

}  // namespace Game
