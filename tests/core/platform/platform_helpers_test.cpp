/*
 * These tests set store flags, the platform and the device language by hand and check the names
 * that the helpers derive from them. The helpers take their answers from this shared state at each
 * call, so a test can change one fact and ask again.
 */
#include "core/context/configs.h"
#include "core/platform/country_helper.h"
#include "core/platform/game_platform_helper.h"
#include "core/platform/game_store_helper.h"
#include "engine/device/device.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class PlatformHelpersTest : public GameTest {
protected:
    // The base set-up runs first and the flags are cleared after it, so a test starts with no
    // store named, whatever the base has put there.
    void SetUp() override {
        GameTest::SetUp();
        Configs& configs = Configs::Edit();
        configs.IsGoogle = configs.IsAppStore = configs.IsAmazon = configs.IsUDP = false;
        configs.IsMicrosoft = configs.IsSteam = configs.IsGPGS = configs.IsVK = false;
    }
};

TEST_F(PlatformHelpersTest, TheFirstStoreNamedDecides) {
    EXPECT_EQ(GameStoreHelper::GetStore(), "Unknown");
    EXPECT_FALSE(GamePlatformHelper::IsDesktopPlatform());

    Configs::Edit().IsSteam = true;
    EXPECT_TRUE(GamePlatformHelper::IsDesktopPlatform());
    EXPECT_EQ(GameStoreHelper::GetStore(), "Steam");
    EXPECT_EQ(GameStoreHelper::GetAbbreviatedStore(), "Steam");

    // Steam stays set here, so three flags compete and Google wins over both Amazon and Steam.
    // Only the short name of Google Play differs from its full one; Steam keeps its name in both.
    Configs::Edit().IsAmazon = true;
    Configs::Edit().IsGoogle = true;
    EXPECT_EQ(GameStoreHelper::GetStore(), "Google Play");
    EXPECT_EQ(GameStoreHelper::GetAbbreviatedStore(), "GP");
}

TEST_F(PlatformHelpersTest, AnalyticsHasItsOwnNamesForSomePlatforms) {
    const std::vector<std::tuple<RuntimePlatform, std::string, std::string>> cases{
        {RuntimePlatform::WindowsStoreArm, "Win", "PC"},
        {RuntimePlatform::IPhone, "IOS", "iOS"},
        {RuntimePlatform::MacOS, "MacOS", "MacOS"},
        {RuntimePlatform::Editor, "Unknown", "Unknown"},
    };
    // Each row holds the platform, its analytics name and its plain name. An iPhone is "IOS" for
    // analytics but "iOS" elsewhere, so the two results can't be swapped for one another.
    for (const auto& [platform, analytics, plain] : cases) {
        Configs::Edit().Platform = platform;
        EXPECT_EQ(GamePlatformHelper::GetPlatformForAnalytics(), analytics);
        EXPECT_EQ(GamePlatformHelper::GetPlatform(), plain);
    }
}

TEST_F(PlatformHelpersTest, TheCountryFollowsTheDeviceLanguage) {
    Device::Facts().Language = SystemLanguage::Czech;
    // A language without an entry falls back to country HK and locale en. Just the locale lookup
    // reports it, so exactly one error is expected after both calls.
    EXPECT_EQ(CountryHelper::GetCountryCode(), "HK");
    EXPECT_EQ(CountryHelper::SystemLanguageToLocaleCode(), "en");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find locale code for language Czech")));

    Device::Facts().Language = SystemLanguage::Russian;
    EXPECT_EQ(CountryHelper::GetCountryCode(), "RU");
    EXPECT_EQ(CountryHelper::SystemLanguageToLocaleCode(), "ru");
}

}  // namespace
}  // namespace Game
