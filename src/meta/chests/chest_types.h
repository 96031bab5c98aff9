#pragma once

namespace Game {

/// What a chest, a reward or a shop offer can hold. The values are stored in saves and designer data; 1 and 3 are
/// gone.
enum class ChestSetItemType {
    Coin = 0,
    AccelerationBooster = 2,
    LifeRestore = 4,
    LifeIncreaseMax,
    LifeInfinity,
    Medal,
    FireworksStrikeBonus,
    QuickResourcesBonus,
    ProductionVanBooster,
    FireworksStrikeBooster,
    SuperWorkerBooster,
    RandomBonus,
    RandomBooster,
    RandomBoosterOrBonus,
    AccelerationBoosterInfinity,
    ProductionVanBoosterInfinity,
    SuperWorkerBoosterInfinity,
    QuickResourcesBooster,
    QuickResourcesBoosterInfinity,
    FireworksStrikeBoosterInfinity,
    AccelerationBonus,
    SuperWorkerBonus,
};

/// Where a chest comes from.
enum class EChestType {
    StarChest,
    LevelChest,
    AdChest,
    DailyReward,
    SuperAdChest,
    ChallengeChest,
    EventChest,
    ResourcesChest,
    BoosterChest,
};

}  // namespace Game
