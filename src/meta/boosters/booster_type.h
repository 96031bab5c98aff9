#pragma once

namespace Game {

/// A booster, bought before a level. The values are stored in saves and designer data.
enum class BoosterType {
    None,
    Acceleration,
    StartPack,
    UpgradeBuildings,
    FireworksStrikeBooster,
    ProductionVan,
    SuperWorker,
    QuickResources,
};

/// A bonus, used during a level. The values are stored in saves and designer data.
enum class BonusType {
    Acceleration,
    QuickResources,
    MultifunctionalHammer,
    CancelTask,
    FireworksStrikeBonus,
    SuperWorker,
};

}  // namespace Game
