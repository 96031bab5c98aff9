/*
 * Builds one event object per case and compares its name and serialised properties with literal
 * text. The events are plain values: constructor arguments go in, and the results are read back
 * through the shared IAnalyticsEvent interface, with no game or container started. Because the
 * properties are compared as a string, key order and number format are part of what is checked.
 */
#include <gtest/gtest.h>

#include "analytics/economy_migration_event.h"
#include "analytics/live_ops_events.h"
#include "analytics/session_events.h"
#include "services/liveops/live_ops_client.h"

namespace Game {
namespace {

using Engine::Json;

struct RecordCase {
    std::string Description;
    // A reference, so the table does not own its events: each must be a named object that outlives
    // the loop, and a temporary here would dangle.
    const Tvn::IAnalyticsEvent& Record;
    std::string EventName;
    std::string Properties;
};

TEST(AnalyticsEventRecordsTest, EachRecordFixesItsNameAndItsPropertiesInOrder) {
    const Engine::DateTime time(2026, 12, 24, 18, 30);
    const StartSessionEvent start(time, 3);
    const EndSessionEvent end(time, 3);
    const FirstInteractionPreloadEvent preload;
    const BalancyPromoButtonEnabledEvent enabled("p1");
    const BalancyPromoButtonClickEvent click("p1", true);
    const BalancyPromoButtonClickPlayEvent play("p1", false, 50);
    const BalancyAbTestStartedEvent testStarted(Services::LiveOpsAbTest{.Name = "hard_start", .Variant = "b"});
    const BalancyAbTestEndedEvent testEnded(Services::LiveOpsAbTest{.Name = "hard_start", .Variant = "b"});
    // Default test data leaves name and variant unset, and their keys are still written, with
    // null. The untyped migration below differs: its missing type drops the key altogether.
    const BalancyAbTestEndedEvent nameless(Services::LiveOpsAbTest{});
    const EconomyMigrationEvent migration("m1", "inflation_new_economy");
    const EconomyMigrationEvent untyped("m1", std::nullopt);

    const std::vector<RecordCase> cases = {
        {"session start", start, "start_session", R"({"time":"2026-12-24T18:30:00Z","session_id":3})"},
        {"session end", end, "end_session", R"({"time":"2026-12-24T18:30:00Z","session_id":3})"},
        {"first interaction carries no table", preload, "first_interaction_preload", "null"},
        {"promo shown", enabled, "promo_button_enabled", R"({"promo_id":"p1"})"},
        {"promo click", click, "promo_button_click", R"({"promo_id":"p1","type_button":"with_reward"})"},
        {"promo play", play, "promo_button_click_play",
         R"({"promo_id":"p1","type_button":"without_reward","currency_added":50})"},
        {"test started", testStarted, "balancy_ab_test_started", R"({"test_name":"hard_start","test_variant":"b"})"},
        {"test ended without a best variant", testEnded, "balancy_ab_test_ended",
         R"({"test_name":"hard_start","test_variant":"b","best_variant_in_test":null})"},
        {"test data without a test keeps its keys", nameless, "balancy_ab_test_ended",
         R"({"test_name":null,"test_variant":null,"best_variant_in_test":null})"},
        {"migration", migration, "economy_migration",
         R"({"migration_id":"m1","type_economy":"inflation_new_economy"})"},
        {"migration without a type", untyped, "economy_migration", R"({"migration_id":"m1"})"},
    };
    for (const RecordCase& c : cases) {
        EXPECT_EQ(c.Record.EventName(), c.EventName) << c.Description;
        // A record without a table turns into the text null, so the preload event goes through the
        // same comparison as the others.
        EXPECT_EQ(c.Record.EventProperties().ToString(), c.Properties) << c.Description;
    }
}

}  // namespace
}  // namespace Game
