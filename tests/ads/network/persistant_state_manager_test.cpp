/*
 * Checks that the ad network's saved state goes to the engine's preferences and comes back, under
 * one storage key. A manager hands out a state that the tests change in place, and Save writes it
 * as JSON text. Fresh managers then read that text, also after a restart or when it is damaged.
 */
#include "ads/network/state/persistant_state_manager.h"

#include "engine/storage/preferences.h"
#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

using namespace testing;

class PersistantStateManagerTest : public Testing::AdNetworkTest {};

TEST_F(PersistantStateManagerTest, AFirstRunStartsFromADefaultStateAndWritesNothingUntilItSaves) {
    PersistantStateManager manager(CommonSettings);
    // A session index of -1 marks that no session was counted yet, since 0 is already a valid
    // index.
    EXPECT_EQ(manager.CurrentState().Analytics.SessionIndex, -1);
    EXPECT_FALSE(manager.CurrentState().Analytics.IsFirstStartEventSent);
    // Reading the current state must not create the key as a side effect.
    EXPECT_FALSE(Engine::Preferences::HasKey(PersistantStateManager::StorageKey));

    manager.CurrentState().Analytics.SessionIndex = 0;
    manager.Save();
    // The whole text is compared, so renaming a field or changing how a missing user id is written
    // fails here. Texts already stored depend on this form.
    EXPECT_EQ(Engine::Preferences::GetString(PersistantStateManager::StorageKey),
              R"({"Analytics":{"FirstStartUserId":null,"IsFirstStartEventSent":false,"SessionIndex":0}})");
}

TEST_F(PersistantStateManagerTest, AStateSurvivesARestart) {
    {
        // The inner scope ends this manager before the restart, so the values below can come only
        // from storage.
        PersistantStateManager manager(CommonSettings);
        AnalyticsState& analytics = manager.CurrentState().Analytics;
        analytics = {.FirstStartUserId = "user-1", .IsFirstStartEventSent = true, .SessionIndex = 4};
        manager.Save();
    }
    Restart();
    const AnalyticsState analytics = PersistantStateManager(CommonSettings).Load().Analytics;
    EXPECT_EQ(analytics.FirstStartUserId, "user-1");
    EXPECT_TRUE(analytics.IsFirstStartEventSent);
    EXPECT_EQ(analytics.SessionIndex, 4);
}

TEST_F(PersistantStateManagerTest, ADamagedStoredTextGivesADefaultStateThatTheFirstSaveOverwrites) {
    // The cases cover text that is no JSON, a missing section, a null section, a section of the
    // wrong type and an array at the root.
    for (const std::string stored : {"not json", "{}", R"({"Analytics":null})", R"({"Analytics":7})", "[1,2]"}) {
        SCOPED_TRACE(stored);
        Engine::Preferences::SetString(PersistantStateManager::StorageKey, stored);
        PersistantStateManager manager(CommonSettings);
        EXPECT_EQ(manager.CurrentState().Analytics.SessionIndex, -1);
        EXPECT_FALSE(manager.CurrentState().Analytics.FirstStartUserId);
        manager.Save();
        // A second manager reads the text just saved, which proves that the damaged text is gone.
        EXPECT_EQ(PersistantStateManager(CommonSettings).Load().Analytics.SessionIndex, -1);
        EXPECT_THAT(Engine::Preferences::GetString(PersistantStateManager::StorageKey),
                    HasSubstr("\"SessionIndex\":-1"));
    }
}

}  // namespace
}  // namespace Torvane
