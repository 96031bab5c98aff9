#pragma once

#include <optional>

#include "ads/mediation/ad_impression_data.h"
#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"

namespace Game {

/// One step of an ad show. Start and End carry only their state; Showed names the real type and placement.
struct AdSignal {
    EAdType AdType = EAdType::Banner;
    EAdPlacement AdPlacement = EAdPlacement::AdChest;
    EAdState AdState = EAdState::Start;
    std::optional<AnalyticsItems> Reward;  ///< What the caller grants, for analytics.
    std::optional<AdImpressionData> ImpressionData;
    bool IsInternalAd = false;
};

}  // namespace Game
