#pragma once

#include <string>

#include "core/prelude.h"

namespace Game {

/// The rewarded ads completed in the current 24-hour window, kept whole in the save.
struct AdsCounterData {
    /// Network seconds since 1900-01-01 UTC at which the window began.
    double LastSessionStart = 0;
    int AdChestCount = 0;
    int AdDoubleRewardCount = 0;
    int AdBoosterCount = 0;
    int AdEnergyRewardCount = 0;

    void Describe(Fields& fields);
    /// "AdChest 1; AdDoubleReward 0; AdBooster 2; AdEnergyRewardCount 0; LastSessionStart: 45000.10:00:00"
    std::string ToString() const;

    bool operator==(const AdsCounterData&) const = default;
};

}  // namespace Game
