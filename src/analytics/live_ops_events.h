#pragma once

#include <string>

#include "analytics/analytics_event_record.h"

namespace Services {
struct LiveOpsAbTest;
}

namespace Game {

/// "balancy_ab_test_started" {"test_name", "test_variant"}: the live-ops service put the player into a test. A name
/// that the service left out is null.
class BalancyAbTestStartedEvent final : public AnalyticsEventRecord {
public:
    explicit BalancyAbTestStartedEvent(const Services::LiveOpsAbTest& abTestInfo);
};

/// "balancy_ab_test_ended" {"test_name", "test_variant", "best_variant_in_test"}.
class BalancyAbTestEndedEvent final : public AnalyticsEventRecord {
public:
    explicit BalancyAbTestEndedEvent(const Services::LiveOpsAbTest& abTestInfo);
};

/// "promo_button_enabled" {"promo_id"}: a cross-promotion with a reward is shown.
class BalancyPromoButtonEnabledEvent final : public AnalyticsEventRecord {
public:
    explicit BalancyPromoButtonEnabledEvent(const std::string& promoId);
};

/// "promo_button_click" {"promo_id", "type_button"}: "with_reward" or "without_reward".
class BalancyPromoButtonClickEvent final : public AnalyticsEventRecord {
public:
    BalancyPromoButtonClickEvent(const std::string& promoId, bool isRewardRequired);
};

/// "promo_button_click_play" {"promo_id", "type_button", "currency_added"}: the promoted game's store page opens.
class BalancyPromoButtonClickPlayEvent final : public AnalyticsEventRecord {
public:
    BalancyPromoButtonClickPlayEvent(const std::string& promoId, bool isRewardRequired, int coinsReward);
};

}  // namespace Game
