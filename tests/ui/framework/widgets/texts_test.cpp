/*
 * Switches the game's language and checks that localised texts follow it, in their words and in
 * their font sizes. The fixture starts in English with the text screen already built, so the later
 * switches reach live widgets and not freshly made ones. Parameters, fallback keys, blank
 * translations and disposed widgets are covered as the cases where a plain lookup is not enough.
 */
#include "core/localization/localization_system.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/texts/text_localization.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class TextLocalizationTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        // The language is chosen before the screen is built, so the tests start in English
        // whatever language the machine would suggest.
        Get<LocalizationSystem>().SelectAsset(ELanguage::EN);
        Root = &GetContainer().Instantiate(Asset<Template>("widget_tests/texts"));
    }

    Engine::Text& TextOf(std::string_view name) const { return Root->Find(name)->RequireComponent<Engine::Text>(); }
    const std::string& Shown(std::string_view name) const { return TextOf(name).GetText(); }
    TextLocalization& Widget(std::string_view name) const {
        return Root->Find(name)->RequireComponent<TextLocalization>();
    }

    SceneObject* Root = nullptr;
};

TEST_F(TextLocalizationTest, FollowsTheLanguageAndFallsBackToTheDefaultOne) {
    EXPECT_EQ(Shown("Continue"), "Continue");

    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    EXPECT_EQ(Shown("Continue"), "Продолжить");
    // This key has no Russian text, so the English one stays.
    EXPECT_EQ(Shown("EnglishOnly"), "Only in English");
}

TEST_F(TextLocalizationTest, AParameterFillsTheKeyOrGivesWayToTheFallbackKey) {
    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    // The three widgets differ in what Russian can offer: a text with a place for the number, a
    // missing text with a fallback key, and a missing text without one.
    Widget("Level").AddDynamicParam("ui.widget_tests.level", "5");
    Widget("WithFallback").AddDynamicParam("ui.widget_tests.english_level", "5");
    Widget("WithoutFallback").AddDynamicParam("ui.widget_tests.english_level", "5");

    EXPECT_EQ(Shown("Level"), "Уровень 5");
    // The fallback key's Russian text is preferred to the English text of the first key, and the
    // number is not shown in it.
    EXPECT_EQ(Shown("WithFallback"), "Следующий этап");
    // With no fallback key the key itself appears, even though the other test's plain text falls
    // back to English.
    EXPECT_EQ(Shown("WithoutFallback"), "ui.widget_tests.english_level");

    Get<LocalizationSystem>().SelectAsset(ELanguage::EN);
    // The parameter is not given again: the widget has kept it, and in English the first key
    // works, so the 5 appears in both texts.
    EXPECT_EQ(Shown("Level"), "Level 5");
    EXPECT_EQ(Shown("WithFallback"), "Stage 5");
}

TEST_F(TextLocalizationTest, AnEmptyTextShowsAWordAndAWarning) {
    EXPECT_EQ(Shown("Blank"), "empty");
    EXPECT_TRUE(HasLogged("Empty translation for key [ui.widget_tests.blank] and language [EN]"));
}

TEST_F(TextLocalizationTest, FontSizesFollowTheLanguageAlsoForADesignedText) {
    // Held by reference, so the checks after each switch read the current settings through it.
    const TextSettings& designed = TextOf("Designed").GetSettings();
    EXPECT_EQ(Shown("Designed"), "42");
    EXPECT_FALSE(designed.AutoSize);
    EXPECT_EQ(designed.FontSize, 30);
    EXPECT_EQ(designed.FontSizeMin, 12);
    EXPECT_EQ(TextOf("Overridden").GetSettings().FontSize, 44);

    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    // The words are the designer's and stay as they are. Just the sizes change with the language:
    // from a fixed 30 to automatic sizing between 10 and 22.
    EXPECT_EQ(Shown("Designed"), "42");
    EXPECT_TRUE(designed.AutoSize);
    EXPECT_EQ(designed.FontSize, 20);
    EXPECT_EQ(designed.FontSizeMin, 10);
    EXPECT_EQ(designed.FontSizeMax, 22);

    Get<LocalizationSystem>().SelectAsset(ELanguage::EN);
    // Going back has to restore the designed values, and not leave the Russian ones behind.
    EXPECT_FALSE(designed.AutoSize);
    EXPECT_EQ(designed.FontSize, 30);
}

TEST_F(TextLocalizationTest, ADisposedTextNoLongerFollowsTheLanguage) {
    // Disposed while English is showing, so a widget that still listened would turn Russian below.
    Widget("Continue").Dispose();
    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    EXPECT_EQ(Shown("Continue"), "Continue");
}

}  // namespace
}  // namespace Game
