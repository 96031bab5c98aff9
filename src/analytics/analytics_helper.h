#pragma once

#include <array>
#include <string_view>

#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "engine/data/json.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// The analytics item kinds of boosters and bonuses, and the property groups that several events share.
class AnalyticsHelper {
public:
    /// What players of the second and third country tiers still report while the cut-off holds.
    static constexpr std::array<std::string_view, 5> EventsForTier23{"start_session", "end_session", "ad_interstitial",
                                                                     "ad_rewarded_video", "inapp_purchase_received"};

    static bool IsEventForTier23(std::string_view eventId);

    static EAnalyticsItemType ConvertType(BoosterType type);
    /// The unlimited-use kind of a booster.
    static EAnalyticsItemType ConvertInfType(BoosterType type);
    static EAnalyticsItemType ConvertType(BonusType type);

    /// {"ad_type": the type's name, "ad_placement": the placement's name in underscore case}.
    static Engine::Json GetAdEventInfo(EAdType adType, EAdPlacement adPlacement);
    /// Writes the items-added properties into `properties`: coins add up under "currency_added", unlimited kinds go
    /// under "{finite kind}_time_added", others under "{kind}_added"; counts below 1 are left out.
    static Engine::Json& MergeItemsAddedDictionary(Engine::Json& properties, const AnalyticsItems& items);
};

}  // namespace Game
