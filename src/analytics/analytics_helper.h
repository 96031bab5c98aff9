#pragma once

#include "analytics/analytics_enums.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// The analytics item kinds of boosters and bonuses.
class AnalyticsHelper {
public:
    static EAnalyticsItemType ConvertType(BoosterType type);
    /// The unlimited-use kind of a booster.
    static EAnalyticsItemType ConvertInfType(BoosterType type);
    static EAnalyticsItemType ConvertType(BonusType type);
};

}  // namespace Game
