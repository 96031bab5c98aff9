#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

/// The boosters that the live-ops service's booster chests can hold; the values are the service's.
enum class LiveOpsBoosterType {
    None,
    FireworksStrike,
    QuickResources,
    ProductionVan,
    SuperWorker,
    Acceleration,
    FireworksStrikeInfinity,
    QuickResourcesInfinity,
    ProductionVanInfinity,
};

/// One possible content of a booster chest: `Count` of a booster, taken with `Chance` percent.
struct BoosterChestContent {
    LiveOpsBoosterType Booster = LiveOpsBoosterType::None;
    int Count = 0;
    float Chance = 0;

    void Describe(Fields& fields);
};

/// A booster chest of the live-ops service (its documents of the kind "BoosterChests"): from which level it is
/// offered, how many rewarded ads fill it, and what it may hold, in the order in which the draw tries them.
struct BoosterChestConfig {
    std::string unnyId;
    int MinAppearanceLevel = 0;
    int AdViewsRequired = 0;
    std::vector<BoosterChestContent> Contents;

    void Describe(Fields& fields);
};

}  // namespace Game
