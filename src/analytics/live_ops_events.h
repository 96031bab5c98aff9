#pragma once

#include <string>

namespace Game {

/// "balancy_ab_test_started" {"test_name", "test_variant"}: the live-ops service put the player into a test.
struct BalancyAbTestStartedEvent {
    std::string TestName;
    std::string TestVariant;
};

/// "balancy_ab_test_ended" {"test_name", "test_variant", "best_variant_in_test"}.
struct BalancyAbTestEndedEvent {
    std::string TestName;
    std::string TestVariant;
    std::string BestVariantInTest;
};

/// "promo_button_enabled" {"promo_id"}: a cross-promotion with a reward is shown.
struct BalancyPromoButtonEnabledEvent {
    std::string PromoId;
};

/// "promo_button_click" {"promo_id", "type_button"}: "with_reward" or "without_reward".
struct BalancyPromoButtonClickEvent {
    std::string PromoId;
    std::string TypeButton;
};

/// "promo_button_click_play" {"promo_id", "type_button", "currency_added"}.
struct BalancyPromoButtonClickPlayEvent {
    std::string PromoId;
    std::string TypeButton;
    int CurrencyAdded = 0;
};

}  // namespace Game
