/*
 * Loads the sample scene with the widget kit, sets its bars to fixed values and takes a picture of
 * it in English, in Russian and with the settings tab open. Apart from the pictures, it walks the
 * object tree and collects localised texts that have no proper translation. An empty list is the
 * pass condition, and a failure names the objects concerned.
 */
#include "core/localization/localization_system.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "tests/app/game_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/widgets/texts/text_localization.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

/// The whole kit on one screen, in each language. With the shots folder set, the pictures are kept to be looked at.
class KitSampleTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        Sample = Scenes::Load("kit_sample").LoadedRoot;
        // Fixed amounts keep the pictures the same from run to run. The time bar also gets its
        // low-time sprite, so that look is in the picture too.
        Bar("WoodBar").SetProgress(0.65f);
        Bar("TimeBar").SetProgress(0.2f);
        Bar("TimeBar").SetForegroundSprite(UIProgressBarSpriteType::LowTime);
        Bar("Ring").SetProgress(0.4f);
    }

    SceneObject* Sample = nullptr;

    UIProgressBar& Bar(std::string_view name) const {
        return Sample->FindDescendant(name)->RequireComponent<UIProgressBar>();
    }

    /// Every localised text of the screen that shows a key or nothing.
    std::vector<std::string> Untranslated() const {
        std::vector<std::string> texts;
        const auto check = [&](SceneObject& object) {
            for (const TextLocalization* widget : object.GetComponents<TextLocalization>()) {
                for (const UILocalizationParams& target : widget->Targets()) {
                    // The text is read from the component that shows it, so this checks what
                    // reaches the screen and not what the tables hold.
                    const std::string& shown = target.TextComponent()->GetText();
                    // A text that equals its own key has found no translation, and "empty" is the
                    // word shown for a blank one. The first key is read without a check, so a
                    // target must have at least one.
                    if (shown == target.Keys()[0].Key || shown == "empty" || shown.empty()) {
                        texts.push_back(object.GetName() + ": " + shown);
                    }
                }
            }
        };
        Sample->ForEachInTree(check);
        return texts;
    }
};

TEST_F(KitSampleTest, EveryTextIsTranslatedInEnglishAndRussian) {
    Step(3);
    const Testing::Screenshot english("kit_en");
    EXPECT_THAT(Untranslated(), IsEmpty());

    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    // The steps let the screen take up the new language before the picture and the check.
    Step(3);
    const Testing::Screenshot russian("kit_ru");
    EXPECT_THAT(Untranslated(), IsEmpty());

    // Index 2 is the third tab, the one whose page holds the Music object. The check asks for the
    // whole hierarchy, so a hidden page above it would fail the test.
    Sample->FindDescendant("Tabs")->RequireComponent<WindowTabsController>().SetCurrentTab(2);
    Step(3);
    const Testing::Screenshot settings("kit_settings_ru");
    EXPECT_TRUE(Sample->FindDescendant("Music")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Game
