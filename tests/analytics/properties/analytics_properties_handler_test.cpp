/*
 * Drives a started game through bus signals and save changes, then reads back the table of user
 * properties to see what was written there. Evidence comes from three places: entries of the
 * table, counters and versions in the active save, and counts of logged lines that stand for
 * pushes to the analytics sender. Each test calls Start() first. Save and log carry over from step
 * to step, so a test notes a value before firing a signal and compares with it afterwards.
 */
#include "analytics/properties/analytics_properties_handler.h"

#include <gmock/gmock.h>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_signals.h"
#include "analytics/analytics_user_properties.h"
#include "backend/backend_signals.h"
#include "backend/records/location_description.h"
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "engine/device/device.h"
#include "meta/events/event_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"

namespace Game {
namespace {

using namespace testing;

/// The user properties of the running game, kept by their keeper.
class AnalyticsPropertiesHandlerTest : public Testing::LoopTest {
protected:
    static AnalyticsUserProperties& Properties() { return Get<AnalyticsUserProperties>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    /// Where the product-analytics service takes every event.
    static void LiveInTierOne() {
        LocationDescription location;
        location.tier = 1;
        location.country = "US";
        Storage().SetLocationInfo(location);
        // The save keeps the analytics location apart from the current one, and a later move of
        // the current one does not change it, so both are set.
        Storage().SetLocationForAnalytics(location);
    }
};

TEST_F(AnalyticsPropertiesHandlerTest, TheStartFillsTheTableAndTheFirstVersionAndLocationStay) {
    Start();
    const AnalyticsUserProperties& properties = Properties();
    // The property is one above the stored level: a stored 0 is told as "1".
    EXPECT_EQ(properties.Get("level_progress"), std::to_string(Storage().GetCurrentLevel() + 1));
    EXPECT_THAT(properties.GetGameVersion(), MatchesRegex("1\\.0\\.0\\.0-.+-[A-E]"));
    EXPECT_EQ(properties.Get("device_platform"), "Android_GP");
    EXPECT_EQ(properties.GetTeamName(), "-");
    EXPECT_EQ(properties.GetCDN(), "GCDN");
    EXPECT_FALSE(properties.GetUserID().empty());
    // One key with the prefix is enough, so the test does not depend on which boosters exist.
    EXPECT_THAT(properties.GetJson().Members(), Contains(Field(&Engine::JsonMember::Key, StartsWith("boost_"))));

    const std::string firstVersion = Storage().GetAnalyticsStartVersion();
    ASSERT_FALSE(firstVersion.empty());
    ASSERT_TRUE(Storage().GetLocationForAnalytics().has_value());
    const int firstTier = Storage().GetLocationForAnalytics()->tier;
    LocationDescription moved = Storage().GetLocationInfo();
    // The new tier has to differ from the first whichever that was: 1 becomes 2, anything else
    // becomes 1. With equal tiers the checks below could not tell the current location from the
    // kept one.
    moved.tier = firstTier == 1 ? 2 : 1;
    Storage().SetLocationInfo(moved);
    Storage().SetLevelGroup(GameLevelGroup::C);
    Bus().Fire(LocationInfoUpdatedSignal{});
    Bus().Fire(ServerApiLoadedSignal{});
    // The table follows the current location, while the analytics location and the start version
    // keep their first values. The reference taken above reads the live table, whereas
    // firstVersion is a copy from before the change.
    EXPECT_EQ(properties.Get("country_tier"), std::to_string(moved.tier));
    EXPECT_EQ(Storage().GetLocationForAnalytics()->tier, firstTier);
    EXPECT_EQ(Storage().GetAnalyticsStartVersion(), firstVersion);
    EXPECT_EQ(properties.Get("start_game_version"), firstVersion);
}

TEST_F(AnalyticsPropertiesHandlerTest, AFullRefreshHandsTheProvidersNoHalfFilledTableButTheInfiniteLifeStep) {
    Start();
    // Each push hands every entry to the product-analytics sender, which tells of each one.
    const std::string lifeCount = "propertyName: 'life_count'";
    const int before = CountLogged(lifeCount);
    // A count of zero would mean that the searched text never matches, and the difference below
    // would prove nothing.
    ASSERT_GT(before, 0);
    Bus().Fire(ServerApiLoadedSignal{});
    // Lines gained equal pushes made, as every push logs this property once: 3 lines before must
    // become 5. A push after each written property would raise the count further.
    EXPECT_EQ(CountLogged(lifeCount) - before, 2);
}

TEST_F(AnalyticsPropertiesHandlerTest, OnlyShownAdsCountAndTheTeamAndNameFollowTheirSignals) {
    Start();
    // Recording starts before the first ad, and the reference keeps growing with each signal
    // fired.
    const auto& counted = Record<AdWatchedCountUpdated>();
    const int rewarded = Storage().GetRewardedAdWatchesCount();
    // Each of these two signals fails in one respect: the banner by its type, the rewarded video
    // by its state.
    Bus().Fire(AdSignal{.AdType = EAdType::Banner, .AdState = EAdState::Showed});
    Bus().Fire(AdSignal{.AdType = EAdType::RewardedVideo, .AdState = EAdState::End});
    EXPECT_TRUE(counted.empty());
    EXPECT_EQ(Storage().GetRewardedAdWatchesCount(), rewarded);

    Bus().Fire(AdSignal{.AdType = EAdType::RewardedVideo, .AdState = EAdState::Showed});
    Bus().Fire(AdSignal{.AdType = EAdType::Interstitial, .AdState = EAdState::Showed});
    EXPECT_THAT(counted, SizeIs(2));
    EXPECT_EQ(Properties().Get("ad_rewarded_watched"), std::to_string(rewarded + 1));
    EXPECT_EQ(Properties().Get("ad_watched_totals"),
              std::to_string(Storage().GetRewardedAdWatchesCount() + Storage().GetInterstitialAdWatchesCount()));

    TeamDescription team;
    team.name = "Gearwrights";
    // The owner being the player's own id is what makes team_leader true below.
    team.owner = Properties().GetUserID();
    Bus().Fire(AnalyticsSetTeamInfoSignal{team});
    EXPECT_EQ(Properties().GetTeamName(), "Gearwrights");
    EXPECT_EQ(Properties().GetJson()["team_leader"], Engine::Json(true));
    // A default team description means no team, so the name falls back to the "-" seen at the
    // start.
    Bus().Fire(AnalyticsSetTeamInfoSignal{});
    EXPECT_EQ(Properties().GetTeamName(), "-");

    const int lowOnCoins = Storage().GetLowOnCoinsCount();
    Bus().Fire(LowOnCoinsSignal{});
    EXPECT_EQ(Properties().Get("low_on_coins"), std::to_string(lowOnCoins + 1));
}

TEST_F(AnalyticsPropertiesHandlerTest, AChangedPatchVersionIsReportedOnceTheDeviceIsOnlineAndInStep) {
    Start();
    LiveInTierOne();
    const std::string reported = "eventName: 'config_update'";
    const std::string pushed = "propertyName: 'life_count'";
    const std::string loaded = Get<RemoteSettingsManager>().GetRemoteStoreVersion();
    // With no loaded version, "a" is what the save is expected to hold further down.
    const std::string version = loaded.empty() ? "a" : loaded;
    // Offline from here on, so the report has to wait although the save and the table are updated
    // at once.
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    StepSeconds(1);

    // The version that the save already holds: nothing to tell, and no push.
    Storage().SetRemoteStoreConfigVersion(version);
    const int pushes = CountLogged(pushed);
    Bus().Fire(SomeRemoteSettingsLoadedSignal{ERemoteSettingsType::Store});
    EXPECT_EQ(CountLogged(pushed), pushes);

    Storage().SetRemoteStoreConfigVersion("old");
    Bus().Fire(SomeRemoteSettingsLoadedSignal{ERemoteSettingsType::Store});
    EXPECT_EQ(Storage().GetRemoteStoreConfigVersion(), version);
    EXPECT_GT(CountLogged(pushed), pushes);
    // Further signals while offline must not let the waiting report out.
    Bus().Fire(EventUpdatedSignal{});
    Bus().Fire(AnalyticsSetTeamInfoSignal{});
    StepSeconds(1);
    EXPECT_EQ(CountLogged(reported), 0);

    Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);
    StepSeconds(1);
    EXPECT_EQ(CountLogged(reported), 1);
    // A second step online must not send the same report again.
    StepSeconds(1);
    EXPECT_EQ(CountLogged(reported), 1);
}

}  // namespace
}  // namespace Game
