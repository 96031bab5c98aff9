/*
 * Gives session, A/B test, promo and economy migration events their fixed names and JSON
 * properties. The constructors hand both, ready made, to AnalyticsEventRecord, which only stores
 * them, so what is sent is decided in the initialiser lists and the small helpers they call.
 */
#include "analytics/economy_migration_event.h"
#include "analytics/live_ops_events.h"
#include "analytics/session_events.h"
#include "services/liveops/live_ops_client.h"

namespace Game {

using Engine::Json;

namespace {

// Start and end share this builder, so both carry the same keys and can be paired by session_id.
Json SessionProperties(const Engine::DateTime& dateTime, int sessionId) {
    return Json::Object({{"time", dateTime.ToString()}, {"session_id", sessionId}});
}

/// The service leaves a name out as empty text; receivers expect null then.
Json NameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

const char* TypeButton(bool isRewardRequired) {
    return isRewardRequired ? "with_reward" : "without_reward";
}

// A missing type leaves the key out altogether, where NameOrNull would keep it with null. Only the
// optional is tested: a type that is present but empty is still written.
Json MigrationProperties(const std::string& migrationId, const std::optional<std::string>& typeEconomy) {
    Json properties = Json::Object({{"migration_id", migrationId}});
    if (typeEconomy) {
        properties.Set("type_economy", *typeEconomy);
    }
    return properties;
}

}  // namespace

// This name and "end_session" also stand in AnalyticsHelper::EventsForTier23, which is matched by
// exact text, so the two places have to agree.
StartSessionEvent::StartSessionEvent(const Engine::DateTime& dateTime, int sessionId)
    : AnalyticsEventRecord("start_session", SessionProperties(dateTime, sessionId)) {}

EndSessionEvent::EndSessionEvent(const Engine::DateTime& dateTime, int sessionId)
    : AnalyticsEventRecord("end_session", SessionProperties(dateTime, sessionId)) {}

// The properties are a default Json, the same value NameOrNull gives for null, not an object
// without keys.
FirstInteractionPreloadEvent::FirstInteractionPreloadEvent()
    : AnalyticsEventRecord("first_interaction_preload", Json()) {}

// A test without a variant still sends "test_variant", with null.
BalancyAbTestStartedEvent::BalancyAbTestStartedEvent(const Services::LiveOpsAbTest& abTestInfo)
    : AnalyticsEventRecord("balancy_ab_test_started",
                           Json::Object({{"test_name", NameOrNull(abTestInfo.Name)},
                                         {"test_variant", NameOrNull(abTestInfo.Variant)}})) {}

BalancyAbTestEndedEvent::BalancyAbTestEndedEvent(const Services::LiveOpsAbTest& abTestInfo)
    : AnalyticsEventRecord("balancy_ab_test_ended",
                           Json::Object({{"test_name", NameOrNull(abTestInfo.Name)},
                                         {"test_variant", NameOrNull(abTestInfo.Variant)},
                                         {"best_variant_in_test", NameOrNull(abTestInfo.BestVariant)}})) {}

// The id is sent as it is; an empty one stays empty text, unlike the test names above.
BalancyPromoButtonEnabledEvent::BalancyPromoButtonEnabledEvent(const std::string& promoId)
    : AnalyticsEventRecord("promo_button_enabled", Json::Object({{"promo_id", promoId}})) {}

BalancyPromoButtonClickEvent::BalancyPromoButtonClickEvent(const std::string& promoId, bool isRewardRequired)
    : AnalyticsEventRecord("promo_button_click",
                           Json::Object({{"promo_id", promoId}, {"type_button", TypeButton(isRewardRequired)}})) {}

// The reward is written even when it is 0, whereas MergeItemsAddedDictionary skips counts below 1
// for the same "currency_added" key.
BalancyPromoButtonClickPlayEvent::BalancyPromoButtonClickPlayEvent(const std::string& promoId, bool isRewardRequired,
                                                                   int coinsReward)
    : AnalyticsEventRecord("promo_button_click_play", Json::Object({{"promo_id", promoId},
                                                                    {"type_button", TypeButton(isRewardRequired)},
                                                                    {"currency_added", coinsReward}})) {}

EconomyMigrationEvent::EconomyMigrationEvent(const std::string& migrationId,
                                             const std::optional<std::string>& typeEconomy)
    : AnalyticsEventRecord("economy_migration", MigrationProperties(migrationId, typeEconomy)) {}

}  // namespace Game
