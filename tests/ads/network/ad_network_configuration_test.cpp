/*
 * Checks how a platform name turns into settings, an app entry, a CDN folder and finally the
 * remote switch. Settings feed AppConfigProvider and CdnConfigurator, and RemoteConfigLoader uses
 * both to fetch the app's switch file. Parsing and selecting an app entry are tested on inline
 * JSON, the loader against files put on the test server. Broken input is expected to give an empty
 * optional or a failed result.
 */
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/config/cdn_configurator.h"
#include "ads/network/config/remote_config_loader.h"
#include "engine/scene/scene_object.h"
#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

using namespace testing;

TEST(AdNetworkSettingsTest, OmittedArgumentsTakeTheirDefaults) {
    const AdNetworkSettings settings("Android");
    EXPECT_EQ(settings.InterstitialCloseButtonShowDelay(), 10);
    EXPECT_EQ(settings.WebRequestTimeOut(), 5);
    EXPECT_EQ(settings.BackgroundWebRequestTimeOut(), 30);
    EXPECT_TRUE(settings.IsPreloadEnabled());
    EXPECT_TRUE(settings.AlwaysResolveIp());
    EXPECT_TRUE(settings.SendAmplitudeEvents());
    // The getter returns a callable and the second pair of parentheses calls it. These defaults
    // can therefore be called without a check, unlike the custom URL method below, which is empty
    // by default.
    EXPECT_FALSE(settings.IsTestModeCallback()());
    EXPECT_FALSE(settings.IsDebugModeCallback()());
    EXPECT_EQ(settings.IsAdvertisingTrackingEnabledCallback()(), true);
    EXPECT_FALSE(settings.CustomOpenUrlMethod());
}

class AdNetworkConfigurationTest : public Testing::AdNetworkTest {
protected:
    /// Loads the remote switch for the platform and steps until it has arrived.
    std::pair<bool, std::optional<RemoteConfig>> LoadSwitch(const std::string& platform) {
        // The loader is declared last among these locals, so it is destroyed before the settings,
        // provider and CDN object it was built with.
        const AdNetworkSettings settings(platform);
        AppConfigProvider provider(CommonSettings, settings);
        const CdnConfigurator cdn(settings);
        AdNetworkHelper& helper = AdNetworkHelper::Create(CommonSettings);
        RemoteConfigLoader loader(CommonSettings, settings, cdn, provider, helper);
        std::optional<std::pair<bool, std::optional<RemoteConfig>>> result;
        int calls = 0;
        // The callback writes to locals by reference, so the answer has to arrive before this
        // method returns; the wait below is there for that.
        loader.LoadRemoteConfig([&](bool success, const std::optional<RemoteConfig>& config) {
            result = {success, config};
            ++calls;
        });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, 40));
        // A few more steps give a wrongly repeated callback the chance to show up in the count.
        Step(3);
        EXPECT_EQ(calls, 1);
        // A test may load several times, and each load creates its own helper object in the scene.
        helper.Object().DestroyNow();
        // If no answer came in time, the caller gets a plain failure instead of an empty optional.
        return result.value_or(std::pair{false, std::nullopt});
    }
};

TEST_F(AdNetworkConfigurationTest, APlatformNamingQaSelectsTheQaFolderAndKey) {
    struct Case {
        std::string Platform;
        bool IsQa;
    };
    // The match is on a part of the name and respects case: "AndroidQA" counts as QA, "qa" does
    // not.
    for (const Case& test : {Case{"QA", true}, Case{"AndroidQA", true}, Case{"Android", false}, Case{"qa", false}}) {
        SCOPED_TRACE(test.Platform);
        const AdNetworkSettings settings(test.Platform);
        EXPECT_EQ(settings.IsQa(), test.IsQa);
        EXPECT_THAT(CdnConfigurator(settings).BaseUrl(), EndsWith(test.IsQa ? "/torvane-ads-qa" : "/torvane-ads-prod"));
    }
    EXPECT_NE(AdNetworkSettings("QA").AmplitudeApiKeyQa(), AdNetworkSettings("QA").AmplitudeApiKeyProd());
}

TEST_F(AdNetworkConfigurationTest, TheShippedTableHasTheQaAndPhonePlatforms) {
    for (const std::string platform : {"QA", "Android", "IOS"}) {
        const AdNetworkSettings settings(platform);
        AppConfigProvider provider(CommonSettings, settings);
        ASSERT_TRUE(provider.IsConfigAvailable()) << platform;
        EXPECT_FALSE(provider.CurrentConfig()->Name.empty());
    }
    // An unknown name and an empty one are both treated as having no config.
    const AdNetworkSettings elsewhere("Nowhere");
    EXPECT_FALSE(AppConfigProvider(CommonSettings, elsewhere).IsConfigAvailable());
    const AdNetworkSettings none("");
    EXPECT_FALSE(AppConfigProvider(CommonSettings, none).IsConfigAvailable());
}

TEST_F(AdNetworkConfigurationTest, AnEntryWithoutANameOrAnyPlacementLeavesThePlatformUnconfigured) {
    // "Nameless" has blanks for a name, and the one placement of "Placeless" is a blank, so blank
    // text counts as missing. "Good" shows that a name and a single placement are enough.
    const std::optional<RuntimeConfig> table = AppConfigProvider::ParseRuntimeConfig(R"({"Apps": {
        "Good": {"Name": "Good", "DefaultRewardedPlacementKey": "rewarded"},
        "Nameless": {"Name": "  ", "DefaultRewardedPlacementKey": "rewarded"},
        "Placeless": {"Name": "Placeless", "DefaultInterstitialPlacementKey": " "}}})",
                                                                                     CommonSettings);
    ASSERT_TRUE(table);
    EXPECT_TRUE(AppConfigProvider::SelectAppConfig(*table, "Good", CommonSettings));
    // "good" differs from the entry's key in case alone, and that already makes it absent.
    for (const std::string platform : {"Nameless", "Placeless", "Absent", "good"}) {
        EXPECT_FALSE(AppConfigProvider::SelectAppConfig(*table, platform, CommonSettings)) << platform;
    }
    // An Apps value of null, a name of the wrong type or a root that is no object fails the whole
    // parse. Leaving Apps out is allowed and gives an empty table, as the last check shows.
    for (const std::string text : {R"({"Apps": null})", "not json", R"({"Apps": {"A": {"Name": 3}}})", "[]"}) {
        EXPECT_FALSE(AppConfigProvider::ParseRuntimeConfig(text, CommonSettings)) << text;
    }
    EXPECT_THAT(AppConfigProvider::ParseRuntimeConfig("{}", CommonSettings)->Apps, IsEmpty());
}

TEST_F(AdNetworkConfigurationTest, TheSwitchIsReadFromTheAppsFileWithUnderscoresForBlanks) {
    // The file name comes from the app's name, not from the platform: "Brassvale QA" becomes
    // Brassvale_QA.json in the QA folder.
    PutCdnFile("torvane-ads-qa/configs/Brassvale_QA.json", R"({"is_enabled": true, "start_session": 3})");
    const auto [success, config] = LoadSwitch("QA");
    ASSERT_TRUE(success);
    EXPECT_TRUE(config->is_enabled);
    EXPECT_EQ(config->start_session, 3);
}

TEST_F(AdNetworkConfigurationTest, AnEmptySwitchIsOffAndABrokenOrMissingOneFails) {
    // An empty object is a valid answer: missing fields take false and 0, so the load succeeds
    // with the network off.
    PutCdnFile("torvane-ads-qa/configs/Brassvale_QA.json", "{}");
    const auto [success, config] = LoadSwitch("QA");
    ASSERT_TRUE(success);
    EXPECT_FALSE(config->is_enabled);
    EXPECT_EQ(config->start_session, 0);

    // A field of the wrong type is not replaced by its default. The string "yes" or the fraction
    // 1.5 fails the load, and no config is handed over.
    for (const std::string body : {"not json", "[true]", R"({"is_enabled": "yes"})", R"({"start_session": 1.5})"}) {
        PutCdnFile("torvane-ads-qa/configs/Brassvale_QA.json", body);
        EXPECT_EQ(LoadSwitch("QA"), std::pair(false, std::optional<RemoteConfig>())) << body;
    }
    // The production folder has no switch for the app.
    EXPECT_FALSE(LoadSwitch("Android").first);
    UnlinkServer();
    EXPECT_FALSE(LoadSwitch("QA").first);
    // Without an app config the answer comes at once.
    EXPECT_FALSE(LoadSwitch("Nowhere").first);
}

}  // namespace
}  // namespace Torvane
