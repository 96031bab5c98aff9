/*
 * Checks which language the ad window's texts use and where each text comes from. A stored
 * override names the language; without a usable one the device's language applies, fixed to
 * English here. Lookups by key read the table of that language and fall back to the English table,
 * while lookups in a caller's own table fall back to the caller's default. The override lives in
 * the preferences, so it also reaches managers built later.
 */
#include "ads/common/localization_manager.h"

#include <gtest/gtest.h>

#include "ads/common/ad_common_settings.h"
#include "core/storage/preferences_storage.h"
#include "engine/device/device.h"
#include "tests/app/game_test.h"

namespace Torvane {
namespace {

using Engine::SystemLanguage;

/// The ad window's texts from the game's locale tables, on an English device.
class LocalizationManagerTest : public Testing::GameTest {
protected:
    LocalizationManagerTest() { Engine::Device::Facts().Language = SystemLanguage::English; }

    // Writes the preference directly, without a manager, so a test can set the state that a newly
    // built manager finds.
    static void StoreOverride(const std::string& text) {
        Tvn::PreferencesStorage().SetString(LocalizationManager::OverrideLanguageKey, text);
    }

    AdCommonSettings Common{{}};
};

TEST_F(LocalizationManagerTest, AStoredOverrideIsUsedOnlyWhenItNamesALanguageExactly) {
    struct Case {
        std::string Stored;
        SystemLanguage Expected;
    };
    // The match is case-sensitive: "Russian" is taken, while "russian" is ignored just like the
    // made-up "Klingon", and both leave the device's English.
    for (const Case& test : {Case{"Russian", SystemLanguage::Russian}, Case{"russian", SystemLanguage::English},
                             Case{"Klingon", SystemLanguage::English}, Case{"Unknown", SystemLanguage::English},
                             Case{"", SystemLanguage::English}}) {
        StoreOverride(test.Stored);
        // Each case builds a new manager after its write, so no language carries over from the
        // case before.
        LocalizationManager manager(Common);
        EXPECT_EQ(manager.CurrentLanguage(), test.Expected) << test.Stored;
    }
    StoreOverride("Russian");
    EXPECT_EQ(LocalizationManager(Common).GetLocalizedValueByKey(LocalizationManager::LocaleKeys::CallToAction),
              "Играть");
}

TEST_F(LocalizationManagerTest, AnOverrideLoadsItsTableAtTheNextLookupAndALanguageWithoutOneFallsBackToEnglish) {
    LocalizationManager manager(Common);
    EXPECT_EQ(manager.GetLocalizedValueByKey(LocalizationManager::LocaleKeys::Loading), "Loading...");

    manager.OverrideLanguage(SystemLanguage::Russian);
    EXPECT_EQ(manager.GetLocalizedValueByKey(LocalizationManager::LocaleKeys::Loading), "Загрузка...");
    EXPECT_EQ(Tvn::PreferencesStorage().GetString(LocalizationManager::OverrideLanguageKey), "Russian");

    // The shipped tables have none for German. The override is still accepted and stored, so the
    // manager reports German while its texts come from the English table.
    manager.OverrideLanguage(SystemLanguage::German);
    EXPECT_EQ(manager.GetLocalizedValueByKey(LocalizationManager::LocaleKeys::Loading), "Loading...");
    EXPECT_EQ(manager.GetLocalizedValueByKey(LocalizationManager::LocaleKeys::CallToAction), "Play now");
    EXPECT_TRUE(
        HasLogged("Torvane.LocalizationManager.LoadLocaleStorage: localeStorageAsset is null, language = "
                  "German, localeStoragePath = TorvaneAdCommon/Locales/German"));
    EXPECT_EQ(LocalizationManager(Common).CurrentLanguage(), SystemLanguage::German)
        << "the other ad package reads the override when it starts";

    // An unknown key gives an empty text, not the key itself, and the log names the language in
    // use, German, even though the English table was the one searched.
    EXPECT_EQ(manager.GetLocalizedValueByKey("NoSuchKey"), "");
    EXPECT_TRUE(
        HasLogged("Torvane.LocalizationManager.GetLocalizedValueByKey: key = NoSuchKey, language = German, not found"));
}

TEST_F(LocalizationManagerTest, APerLanguageTableGivesTheEntryOfTheLanguageInUseElseTheDefault) {
    StoreOverride("Russian");
    const LocalizationManager manager(Common);
    EXPECT_EQ(manager.GetLocalizedValueFrom({{"English", "Mill"}, {"Russian", "Мельница"}}, "Default"), "Мельница");
    // Unlike the locale tables, a caller's table has no English fallback: with Russian in use and
    // just an English entry present, the default is returned.
    EXPECT_EQ(manager.GetLocalizedValueFrom({{"English", "Mill"}}, "Default"), "Default");
}

}  // namespace
}  // namespace Torvane
