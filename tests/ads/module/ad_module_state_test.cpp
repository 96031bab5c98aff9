/*
 * Checks what the ad module reads and what it keeps between runs: the configuration text, the
 * defaults of its settings, the show history and the configuration cached on the device. Parsing a
 * bad configuration throws, while the state managers log an error and carry on, which is why the
 * fixture collects error lines. Stored state is read back with a second manager, so a value still
 * held in memory by the first cannot make a test pass.
 */
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/config/ad_config.h"
#include "ads/module/state/ad_system_device_state_manager.h"
#include "ads/module/state/ad_system_global_state_manager.h"
#include "core/storage/preferences_storage.h"
#include "engine/data/files.h"
#include "tests/support/engine_test.h"

namespace Torvane {
namespace {

class AdModuleStateTest : public ::Testing::EngineTest {
protected:
    bool HasError(std::string_view text) const {
        return std::ranges::any_of(Errors,
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Declared before Common, whose callbacks write into it. Members are built in order and
    // destroyed in reverse, so the list exists for as long as Common does.
    std::vector<std::string> Errors;
    const AdCommonSettings Common{
        {},
        [this](LogType type, const std::string& message) { Note(type, message); },
        [this](LogType type, const std::string& format, std::span<const Engine::FormatArgument> args) {
            Note(type, Engine::FormatList(format, args));
        }};

private:
    void Note(LogType type, const std::string& message) {
        // Other levels are dropped, so HasError cannot be satisfied by a warning with the same
        // words.
        if (type == LogType::Error) {
            Errors.push_back(message);
        }
    }
};

TEST(AdConfigTest, MembersMatchByExactNameAndAbsentOnesKeepTheirDefaults) {
    const AdConfig defaults = AdConfig::Parse("{}");
    EXPECT_EQ(defaults.Version, "");
    EXPECT_EQ(defaults.WhaleRevenue, -1.0f);
    EXPECT_EQ(defaults.InterstitialRules.FirstShowCount, 3);
    EXPECT_EQ(defaults.InterstitialRules.Normal.NextShowCount, 5);
    EXPECT_EQ(defaults.RewardedRules.Paying.DailyLimit, 5);
    EXPECT_EQ(defaults.RewardedRules.Paying.WeeklyLimit, 20);
    EXPECT_EQ(defaults.InterstitialRules.CloseButtonShowDelay, 5.0f);
    EXPECT_EQ(defaults.RewardedRules.FallbackShowDelay, 30.0f);

    // "version" differs from "Version" in case and is ignored, as is the unknown "Extra". The
    // lower-case "image" stands after "Image", so a match that ignored case would replace a.png.
    // An object given in part keeps its other defaults: FirstShowCount becomes 1 while the close
    // button delay stays 5.
    const AdConfig partial = AdConfig::Parse(R"({"version": "lower", "InterstitialRules": {"FirstShowCount": 1},
        "Interstitials": [{"Id": "a", "Image": "a.png", "image": "ignored.png"}], "Extra": 1})");
    EXPECT_EQ(partial.Version, "");
    EXPECT_EQ(partial.InterstitialRules.FirstShowCount, 1);
    EXPECT_EQ(partial.InterstitialRules.Normal.DailyLimit, 5);
    EXPECT_EQ(partial.InterstitialRules.CloseButtonShowDelay, 5.0f);
    ASSERT_EQ(partial.Interstitials.size(), 1u);
    EXPECT_EQ(partial.Interstitials[0].Image, "a.png");
}

TEST(AdConfigTest, TextThatIsNoConfigurationIsRefusedWhole) {
    // In turn: text cut off, a list at the root, an object where a list belongs, text for a
    // number, a fraction for a whole number, and a number for a list entry. One bad member is
    // enough to refuse the whole text; it does not fall back to its default.
    for (const char* text :
         {R"({"Version": "1", "Interstitials": [)", "[]", R"({"Interstitials": {}})", R"({"WhaleRevenue": "rich"})",
          R"({"InterstitialRules": {"FirstShowCount": 1.5}})", R"({"RewardedVideos": [3]})"}) {
        EXPECT_THROW(AdConfig::Parse(text), Engine::JsonError) << text;
    }
}

TEST(AdSystemSettingsTest, OmittedSettingsTakeTheirDefaultsWhileAGivenZeroStays) {
    const AdSystemSettings settings({}, {}, {});
    EXPECT_FALSE(settings.AmplitudeLogEventCallback());
    EXPECT_FALSE(settings.SaveCallback());
    EXPECT_FALSE(settings.IsRemoteAssetDownloadEnabled());
    // The first call fetches the callback and the second runs it, so an omitted callback of this
    // kind must still be callable. The save callback above stays empty instead, and that is what
    // sends the history to the preferences store.
    EXPECT_TRUE(settings.IsFeatureEnabledCallback()());
    EXPECT_FALSE(settings.IsAppInstalledCallback()("any.app"));
    EXPECT_FALSE(settings.IsAdNetworkEnabledCallback()());
    EXPECT_EQ(settings.RemoteConfigSuccessRetryInterval(), Engine::TimeSpan::FromHours(1));
    EXPECT_EQ(settings.ConnectionRetryInterval(), Engine::TimeSpan::FromSeconds(3));

    // The tenth argument is an explicit zero interval and must not be taken for an omitted one.
    // The resource interval after it is left out and becomes three minutes.
    const AdSystemSettings zero({}, {}, {}, {}, {}, false, false, false, true, Engine::TimeSpan());
    EXPECT_EQ(zero.RemoteConfigFailRetryInterval(), Engine::TimeSpan());
    EXPECT_EQ(zero.RemoteResourceFailRetryInterval(), Engine::TimeSpan::FromMinutes(3));
}

TEST_F(AdModuleStateTest, TheHistoryRoundTripsAndTodaysEntriesAreWrittenInBothLists) {
    std::string saved;
    const AdSystemSettings settings({}, {}, {}, {}, {}, false, false, false, true, {}, {}, {}, {}, true, true, false,
                                    {}, {}, {}, [&saved](const std::string& json) { saved = json; });
    AdSystemGlobalStateManager manager(Common, settings);
    const DailyHistoryEntry entry{.Id = "kites", .IsOffline = true, .Placement = "level_end"};
    manager.State().CurrentDay = 1767052800;
    // The same entry goes into the day and week lists, and the text below must hold it in full in
    // each.
    manager.State().InterstitialHistory.CurrentDayEntries = {entry};
    manager.State().InterstitialHistory.CurrentWeekEntries = {entry};
    manager.State().RewardedHistory.TotalThirdPartyCount = 4;
    manager.State().TotalThirdPartyBaseCount = 9;
    manager.SaveGlobalState();

    // Position 0 fixes the start of the text, and with it the names and order of the first
    // members.
    EXPECT_EQ(saved.find(R"({"CurrentDay":1767052800,"InterstitialHistory":{"CurrentDayEntries":[{"Id":"kites",)"), 0u);
    const std::string written = R"({"Id":"kites","IsThirdParty":false,"IsOffline":true,"Placement":"level_end"})";
    EXPECT_NE(saved.find(R"("CurrentDayEntries":[)" + written + R"(],"CurrentWeekEntries":[)" + written + "]"),
              std::string::npos);

    AdSystemGlobalStateManager loaded(Common, settings);
    loaded.LoadGlobalState(saved);
    // Compares the whole state, so a count such as 4 or 9 that was lost in writing or reading
    // would show up here.
    EXPECT_EQ(loaded.State(), manager.State());
}

TEST_F(AdModuleStateTest, ACorruptOrPartialHistoryLeavesWhatItCannotRead) {
    const AdSystemSettings settings({}, {}, {});
    AdSystemGlobalStateManager manager(Common, settings);
    // The 2 is a marker: empty text and a member of the wrong type must both leave it as it was.
    manager.State().RewardedHistory.TotalInternalCount = 2;

    manager.LoadGlobalState("");
    EXPECT_EQ(manager.State().RewardedHistory.TotalInternalCount, 2);
    manager.LoadGlobalState(R"({"RewardedHistory": {"TotalInternalCount": "two"}})");
    EXPECT_EQ(manager.State().RewardedHistory.TotalInternalCount, 2);
    EXPECT_TRUE(HasError("failed to load global state from"));

    manager.LoadGlobalState(R"({"InterstitialHistory": {"TotalInternalCount": 7}})");
    EXPECT_EQ(manager.State().InterstitialHistory.TotalInternalCount, 7);
    // Text that can be read replaces the whole state instead of merging into it, so the absent
    // RewardedHistory drops from 2 to its defaults.
    EXPECT_EQ(manager.State().RewardedHistory, AdHistory{});

    // Without a save callback the history goes to the preferences store, where the next run finds it.
    manager.SaveGlobalState();
    AdSystemGlobalStateManager next(Common, settings);
    next.LoadGlobalStateFromPlayerPrefs();
    EXPECT_EQ(next.State().InterstitialHistory.TotalInternalCount, 7);
    EXPECT_FALSE(Tvn::PreferencesStorage().GetString("com.tvn.adsystem_state").empty());
}

TEST_F(AdModuleStateTest, ACachedConfigThatNoLongerDecodesIsResetOnTheFirstRead) {
    const std::filesystem::path path = AdSystemDeviceStateManager::StatePath();
    // The space and the exclamation mark are outside the base64 alphabet, so decoding must fail.
    // The escaped quotes belong to the tag's own value.
    Engine::WriteFile(path, R"({"ConfigETagHash": "\"tag\"", "ConfigBase64": "not base64!"})");
    AdSystemDeviceStateManager manager(Common);
    manager.LoadDeviceState();
    // Loading does not decode the text, so the tag can still be read here. The failure comes with
    // the first request for the text.
    EXPECT_EQ(manager.TryGetCachedConfigEtagHash(), "\"tag\"");

    EXPECT_EQ(manager.TryGetCachedConfigText(), "");
    EXPECT_TRUE(HasError("failed to get cached config text from 'not base64!'"));
    // The tag is cleared along with the text, on disk as well as in memory. Left alone, it would
    // vouch for a cached copy that cannot be read.
    EXPECT_EQ(Engine::ReadFile(path), R"({"ConfigETagHash":"","ConfigBase64":""})");

    // A deleted folder is made again by the next save.
    std::filesystem::remove_all(path.parent_path());
    manager.SaveConfigJsonToCache("\"next\"", R"({"Version": "2"})");
    AdSystemDeviceStateManager reread(Common);
    reread.LoadDeviceState();
    EXPECT_EQ(reread.TryGetCachedConfigText(), R"({"Version": "2"})");
}

}  // namespace
}  // namespace Torvane
