/*
 * Checks how the game picks a language and turns keys into texts. Most tests build the system on
 * two small tables made in memory, where a lookup goes from the current language to the fallback
 * language and ends at the bare key. Others load the project, to try the language cheat and to
 * compare the shipped Russian and English tables with each other. Plural forms are checked on
 * their own, without a fixture.
 */
#include "core/localization/localization_system.h"

#include <map>
#include <regex>
#include <set>

#include "core/context/configs.h"
#include "core/localization/text_key.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

using Texts = std::vector<std::pair<std::string, std::string>>;

// Builds a table in memory. Keys and values are parallel lists, joined by index, and a key given
// twice stays twice, which the test of repeated tables needs.
LocalizationAssetParams Language(std::string code, const Texts& texts, int size = 30) {
    auto asset = std::make_shared<LocalizationAsset>();
    asset->Id = std::move(code);
    for (const auto& [key, value] : texts) {
        asset->Keys.push_back(key);
        asset->Values.push_back(value);
    }
    return {.Asset = Asset<LocalizationAsset>(std::move(asset)), .DefaultSize = size};
}

// The gaps in the two tables are what the tests live on: Russian has "exit" just in its desktop
// form, English has "quit" just in its desktop form, and neither has "coin_plural".
class LocalizationSystemTest : public GameTest {
protected:
    // Russian first, so that it is current until a language is selected; English is the fallback.
    std::vector<LocalizationAssetParams> Languages{
        Language("ru", {{"ok", "Да"}, {"coin", "монета"}, {"coin_genetiv", "монеты"}, {"exit.desktop", "Выход"}}),
        Language("en", {{"ok", "OK"}, {"exit", "Quit"}, {"quit.desktop", "Close"}, {"pair", "x{0}y{1}{0}"}}, 28),
    };
};

TEST_F(LocalizationSystemTest, TheDeviceLanguageChoosesTheTablesAndTheCheatSwitchesThem) {
    // Must come before LoadProject, after which the language has already been chosen.
    Device::Facts().Language = SystemLanguage::Russian;
    LoadProject();
    auto& localization = Get<LocalizationSystem>();
    // Held by reference, so that signals sent after this line show up in it.
    const auto& changes = Record<LocalizationChangedSignal>();

    EXPECT_EQ(localization.CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(localization._("ui.windows.dev_menu.cheat.language"), "Язык");
    EXPECT_TRUE(HasLogged("Selected localization: RU"));

    const auto cheats = Get<CheatSystem>().GetCheats();
    const auto cheat = std::ranges::find(cheats, "language_switch", &Cheat::Id);
    ASSERT_NE(cheat, cheats.end());
    EXPECT_TRUE(cheat->Switchable);
    EXPECT_EQ(cheat->Arguments.size(), 10);
    EXPECT_EQ(cheat->Arguments.back().Text(), "ZHS");

    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("language_switch", 0, ELanguage::EN));
    // This switch changes nothing: the text stays English, and the one recorded signal comes from
    // the switch before.
    Get<CheatSystem>().TryCheatAction("language_switch", 0, ELanguage::JA);
    EXPECT_EQ(localization._("ui.windows.dev_menu.cheat.language"), "Language");
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(LocalizationSystemTest, AnUnknownDeviceLanguageTakesTheDefault) {
    Device::Facts().Language = SystemLanguage::Ukrainian;
    LocalizationSystem localization(Languages, ELanguage::EN);
    // Until this call the first table, Russian, is current. No table matches Ukrainian, so the
    // default given to the constructor is taken, with its own font size of 28.
    localization.Initialize();

    EXPECT_EQ(localization.CurrentLocalization(), ELanguage::EN);
    EXPECT_EQ(localization.GetFontSize(), 28);
}

TEST_F(LocalizationSystemTest, FallsBackToTheDefaultLanguageAndThenToTheKey) {
    LocalizationSystem localization(Languages, ELanguage::EN);

    EXPECT_EQ(localization._("ok"), "Да");
    EXPECT_EQ(localization._("exit"), "Quit");
    // KeyExists looks at the current language alone, so it denies a key that the lookup above
    // found in English.
    EXPECT_FALSE(localization.KeyExists("exit"));
    EXPECT_EQ(localization._("pair", {"a", "b"}), "xayba");
    // Arguments are put in one after another, so a placeholder inside an argument is filled too:
    // "x{0}y{1}{0}" becomes "x{1}y{1}{1}" and then "xbybb".
    EXPECT_EQ(localization._("pair", {"{1}", "b"}), "xbybb");
    EXPECT_EQ(localization._(3, "coin"), "монеты");
    // The count 5 asks for "coin_plural", which is in neither table, so the key itself comes back,
    // with its suffix.
    EXPECT_EQ(localization._(5, "coin"), "coin_plural");
    EXPECT_EQ(localization._("lost"), "lost");
    EXPECT_TRUE(HasLogged("Key: coin_plural no found in localization"));
    EXPECT_TRUE(HasLogged("Key: lost no found in localization"));
}

TEST_F(LocalizationSystemTest, DesktopBuildsPreferTheCurrentLanguagesDesktopTexts) {
    Configs::Edit().IsSteam = true;
    LocalizationSystem localization(Languages, ELanguage::EN);

    // The Russian "exit.desktop" goes before the English "exit".
    EXPECT_EQ(localization._("exit"), "Выход");
    // English has "quit.desktop", but the desktop form isn't sought in the fallback language, so
    // the lookup ends at the key.
    EXPECT_EQ(localization._("quit"), "quit");
    EXPECT_TRUE(HasLogged("Key: quit no found"));

    // The setting is read at each lookup and not kept from construction, so the same object now
    // answers differently.
    Configs::Edit().IsSteam = false;
    EXPECT_EQ(localization._("exit"), "Quit");
}

TEST_F(LocalizationSystemTest, SelectsOnlyShippedLanguagesAndWrapsAround) {
    LocalizationSystem localization(Languages, ELanguage::EN);

    // Korean has no table here, so the request is ignored and Russian stays current.
    localization.SelectAsset(ELanguage::KO);
    EXPECT_EQ(localization.CurrentLocalization(), ELanguage::RU);
    localization.SelectNextAsset();
    EXPECT_EQ(localization.CurrentLocalization(), ELanguage::EN);
    localization.SelectNextAsset();
    EXPECT_EQ(localization.CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(localization.GetFontSize(), 30);
}

TEST_F(LocalizationSystemTest, RefusesUnknownCodesAndRepeatedTables) {
    // Codes are case-sensitive: "en" is known, "EN" is not. All three faults are caught in the
    // constructor, before a lookup could meet them.
    const std::vector unknown{Language("EN", {})};
    const std::vector twice{Language("en", {}), Language("en", {})};
    const std::vector repeatedKey{Language("en", {{"ok", "OK"}, {"ok", "Fine"}})};

    EXPECT_THAT([&] { LocalizationSystem(unknown, ELanguage::EN); },
                ThrowsMessage<std::invalid_argument>("[StringExtensions] Unknown language EN"));
    EXPECT_THROW(LocalizationSystem(twice, ELanguage::EN), std::invalid_argument);
    EXPECT_THROW(LocalizationSystem(repeatedKey, ELanguage::EN), std::invalid_argument);
}

TEST_F(LocalizationSystemTest, ATextKeyFieldIsCheckedAgainstTheEnglishTextsWhenStrict) {
    TextKey key;
    ReadJson(key, Json("ui.common.countdown.days"), Strictness::Strict);
    EXPECT_EQ(key.Key, "ui.common.countdown.days");

    EXPECT_THAT([&] { ReadJson(key, Json("ui.common.countdown.weeks"), Strictness::Strict); },
                ThrowsMessage<FieldError>(HasSubstr("there is no text \"ui.common.countdown.weeks\" in English")));
    // Without strictness the key is taken as it stands, even though English has no such text.
    ReadJson(key, Json("ui.common.countdown.weeks"), Strictness::Typed);
    EXPECT_EQ(key.Key, "ui.common.countdown.weeks");
}

/// The "{0}" parameters that a text takes.
std::set<std::string> ParametersOf(const std::string& text) {
    static const std::regex parameter(R"(\{\d+\})");
    // A set, so order and repetition don't count: "x{0}y{1}{0}" gives {0} and {1}. The iterators
    // point into the text and the expression, which both outlive this statement.
    return {std::sregex_token_iterator(text.begin(), text.end(), parameter), std::sregex_token_iterator()};
}

// Reads a shipped table into a map sorted by key. Should a key occur twice, the first value stays,
// since emplace doesn't overwrite.
std::map<std::string, std::string> TableOf(const char* code) {
    const Engine::Asset<LocalizationAsset> table(code);
    std::map<std::string, std::string> texts;
    for (size_t index = 0; index < table->Keys.size(); ++index) {
        texts.emplace(table->Keys[index], table->Values[index]);
    }
    return texts;
}

// A key that one language lacks shows the other language, or the bare key, in a window; a parameter that one
// language drops loses its count or name there.
TEST_F(LocalizationSystemTest, TheShippedLanguagesHaveTheSameKeysAndParameters) {
    LoadProject();
    const auto english = TableOf("en");
    const auto russian = TableOf("ru");
    for (const auto& [key, text] : english) {
        // The widgets' own test texts lack Russian on purpose, to show the fallback.
        if (key.starts_with("ui.widget_tests.")) {
            continue;
        }
        const auto found = russian.find(key);
        if (found == russian.end()) {
            // Records the failure and goes on, so one run lists all the gaps.
            ADD_FAILURE() << key << " has no Russian text";
            continue;
        }
        EXPECT_EQ(ParametersOf(found->second), ParametersOf(text)) << key;
    }
    // The way back needs the keys alone, as the parameters of shared keys were compared above.
    for (const auto& [key, text] : russian) {
        EXPECT_TRUE(english.contains(key)) << key << " has no English text";
    }
}

// Numbers ending in 1 take the plain key and those ending in 2 to 4 take "_genetiv", except when
// they end in 11 to 14, which take "_plural" like the rest. So 22 gives "coin_genetiv" but 112
// gives "coin_plural". Negative numbers take the plural whatever their last digit.
TEST(LocalizationDeclensionTest, CountsAsRussianDoes) {
    const std::vector<std::pair<int64_t, std::string>> cases{
        {1, "coin"},          {21, "coin"},         {101, "coin"},         {2, "coin_genetiv"},  {3, "coin_genetiv"},
        {4, "coin_genetiv"},  {22, "coin_genetiv"}, {104, "coin_genetiv"}, {0, "coin_plural"},   {5, "coin_plural"},
        {11, "coin_plural"},  {12, "coin_plural"},  {14, "coin_plural"},   {19, "coin_plural"},  {25, "coin_plural"},
        {111, "coin_plural"}, {112, "coin_plural"}, {-1, "coin_plural"},   {-22, "coin_plural"},
    };
    for (const auto& [number, form] : cases) {
        EXPECT_EQ(LocalizationSystem::GetDeclension(number, "coin"), form) << number;
    }
}

}  // namespace
}  // namespace Game
