#pragma once

namespace Game {

/// Why the player received an item, as analytics reports it.
enum class EBuyItemReason {
    Market,
    ChestStar,
    ChestLevel,
    LevelWon,
    ExtraTimePromo,
    Tutorial,
    AdChest,
    DailyReward,
    AdExtraTime,
    ClanHelp,
    ClanHelpSend,
    ChestSuperAd,
    EnergyForAd,
    ChestChallenge,
    FBConnection,
    UpdateGame,
    ChestEvent,
};

}  // namespace Game
