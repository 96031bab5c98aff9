/*
 * Drives the developer menu as a user would, from the button on the home screen through its tabs,
 * rows and level field, and checks the save, the cheat system and the signals behind it. The lists
 * fill over time rather than at once, so the time stepped after opening a tab decides whether a
 * test sees a full list or one still filling. Levels are counted from one in the field and from
 * zero in the save. The helpers step after opening or hiding the window, so tests can read its
 * state straight away.
 */
#include "devtools/menu/dev_menu_window.h"

#include <gmock/gmock.h>

#include "config/experiments/ab_test_manager.h"
#include "core/localization/localization_system.h"
#include "devtools/cheats/cheat_system.h"
#include "devtools/menu/hs_dev_menu_button.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {
namespace {

using namespace testing;

// A path of object names under the window, so renaming or moving one of them breaks the lookup.
constexpr std::string_view LevelFieldPath = "Content/Tabs/Pages/Game/Level/Row/Field";

/// The developer menu over the real home screen, in developer mode.
class DevMenuWindowTest : public Testing::LoopTest {
protected:
    void SetUp() override {
        Start();
        Bus().Fire(DevModeChangedSignal{true});
    }

    static DevMenuWindow& Window() { return Get<MenuWindowManager>().GetWindow<DevMenuWindow>(); }
    static int MaxLevel() { return Get<GameManager>().GetGameSettings().MaxLevel; }
    static Engine::TextField& LevelField() {
        return Window().Object().Find(LevelFieldPath)->RequireComponent<TextField>();
    }
    static WindowTabsController& Tabs() {
        return Window().Object().Find("Content/Tabs")->RequireComponent<WindowTabsController>();
    }
    // Labels come in row order, so an index here matches the same index in the window's list.
    static std::vector<std::string> ShownLabels() {
        std::vector<std::string> labels;
        for (const DevMenuListItem* row : Window().ListItems()) {
            labels.push_back(row->GetStateDescription().LabelText->GetText());
        }
        return labels;
    }

    void Open() {
        Get<MenuWindowManager>().Show<DevMenuWindow>();
        StepSeconds(1);
    }
    void OpenTab(int index) {
        // The index picks the tab's name: 0 is Game, 1 is Cheats and 2 is Tests. It is not range
        // checked, so pass no other value.
        ClickOn(Window(), Format("Content/Tabs/Row/{0}", std::array{"Game", "Cheats", "Tests"}[index]));
        Step();
    }
    void Hide() {
        Get<MenuWindowManager>().Hide<DevMenuWindow>();
        StepSeconds(1);
    }
};

TEST_F(DevMenuWindowTest, TheHomeScreensButtonIsOfferedOnlyInDeveloperModeAndOpensTheMenu) {
    HSDevMenuButton& button = Get<HSDevMenuButton>();
    EXPECT_TRUE(button.Available());
    Bus().Fire(DevModeChangedSignal{false});
    EXPECT_FALSE(button.Available());
    Bus().Fire(DevModeChangedSignal{true});

    // The button lives in the drop list, which has to be opened, and given time to unfold, before
    // it can be clicked.
    ClickOn(Home("DropList/Button"));
    StepSeconds(1);
    ClickOn(button.Object());
    StepSeconds(1);

    EXPECT_TRUE(Window().IsShowing());
    // A saved level of 0 is shown as "1".
    EXPECT_EQ(LevelField().GetText(), std::to_string(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel() + 1));
}

TEST_F(DevMenuWindowTest, TheLevelArrowsWrapAndTheFieldTakesOnlyLevelsThatExist) {
    Open();
    // Starting from the first level makes one step back cross the lower end: the field shows the
    // highest level and the save holds one less. The step forward crosses back to "1" and 0.
    LevelField().SetText("1");
    Window().OnPrevLevelClick();
    EXPECT_EQ(LevelField().GetText(), std::to_string(MaxLevel()));
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), MaxLevel() - 1);
    Window().OnNextLevelClick();
    EXPECT_EQ(LevelField().GetText(), "1");
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 0);

    // Validation returns the character to accept it, or 0 to refuse it. A refused digit can still
    // rewrite the field: a leading zero sets it to "1".
    EXPECT_EQ(Window().OnLevelValidate("", 0, U'0'), 0);
    EXPECT_EQ(LevelField().GetText(), "1");
    // Putting a 9 in front of the highest level makes a number that is too large (50 would become
    // 950), so the digit is refused and the field is set to the highest level.
    EXPECT_EQ(Window().OnLevelValidate(std::to_string(MaxLevel()), 0, U'9'), 0);
    EXPECT_EQ(LevelField().GetText(), std::to_string(MaxLevel()));
    // A character that is not a digit is refused, while a 3 in an empty field comes back
    // unchanged.
    EXPECT_EQ(Window().OnLevelValidate("1", 1, U'x'), 0);
    EXPECT_EQ(Window().OnLevelValidate("", 0, U'3'), U'3');

    // Leaving the field with "0" must not store 0 - 1 = -1; the save stays at the first level.
    Window().OnLevelDeselect("0");
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 0);
}

TEST_F(DevMenuWindowTest, TheCheatsComeInTheirOrderAndALaterCheatOnlyWhenTheTabOpensAgain) {
    Open();
    OpenTab(1);
    // Long enough for the whole list to fill; the assertion after it stops the test if rows are
    // still being added, as the counts would mean nothing.
    StepSeconds(30);
    ASSERT_FALSE(Window().IsFilling());
    const std::vector<Cheat> cheats = Get<CheatSystem>().GetCheats();
    ASSERT_THAT(Window().ListItems(), SizeIs(cheats.size()));
    const DevMenuListItem& language = *Window().ListItems()[0];
    // Casting to a reference throws if the row has another kind of parameters, so the test fails
    // here rather than reading the wrong type.
    const auto& languageParams =
        dynamic_cast<const DevMenuListItem::SwitchStateParams&>(*language.GetButtonParams().StateParams);
    EXPECT_EQ(languageParams.OptionsText[static_cast<size_t>(languageParams.OptionIndex)],
              EnumName(Get<LocalizationSystem>().CurrentLocalization()));
    EXPECT_EQ(ShownLabels()[0], Get<LocalizationSystem>()._("ui.windows.dev_menu.cheat.language"));

    Get<CheatSystem>().RegisterCheat({.Id = "a_late_cheat", .LocalKitId = "ui.windows.dev_menu.cheat.crash"});
    // An open list is not refreshed by a new registration. Clicking the same tab again rebuilds
    // it, which adds the one row.
    EXPECT_THAT(Window().ListItems(), SizeIs(cheats.size()));
    OpenTab(1);
    StepSeconds(30);
    EXPECT_THAT(Window().ListItems(), SizeIs(cheats.size() + 1));
}

TEST_F(DevMenuWindowTest, EveryTabChangeAndTheHideStopTheFillAndGiveTheRowsBack) {
    Open();
    OpenTab(1);
    // Short enough to catch the fill midway: some rows are there and more are to come.
    StepSeconds(0.35);
    EXPECT_TRUE(Window().IsFilling());
    EXPECT_THAT(Window().ListItems(), Not(IsEmpty()));

    OpenTab(0);
    EXPECT_FALSE(Window().IsFilling());
    EXPECT_THAT(Window().ListItems(), IsEmpty());

    OpenTab(1);
    StepSeconds(0.35);
    // Goes from one half-filled list straight to another. The exact count after 5 s proves that no
    // cheat row was left behind or added late by the stopped fill.
    OpenTab(2);
    StepSeconds(5);
    EXPECT_FALSE(Window().IsFilling());
    EXPECT_THAT(Window().ListItems(), SizeIs(Get<ABTestManager>().GetRunningTests().size() +
                                             Get<ABTestManager>().GetRunningABCTests().size() +
                                             Get<ABTestManager>().GetRunningMultipleTests().size()));

    OpenTab(1);
    StepSeconds(0.35);
    // Hides the window mid-fill, which must stop the fill and return the rows just as a tab change
    // does.
    Hide();
    EXPECT_FALSE(Window().IsFilling());
    EXPECT_THAT(Window().ListItems(), IsEmpty());
    Open();
    // The menu opens on its first tab again, although it was hidden on the cheats.
    EXPECT_EQ(Tabs().CurrentTabIndex(), 0);
}

TEST_F(DevMenuWindowTest, ARowRunsItsCheatWithTheOptionShownAndTellsTheOutcome) {
    Open();
    OpenTab(1);
    StepSeconds(30);
    // Kept in a local so that the search result and the end it is compared with come from the same
    // list.
    const auto rows = Window().ListItems();
    const auto timeOffset = std::ranges::find_if(rows, [](const DevMenuListItem* row) {
        return row->GetStateDescription().LabelText->GetText() ==
               Get<LocalizationSystem>()._("ui.windows.dev_menu.cheat.time_offset");
    });
    ASSERT_NE(timeOffset, rows.end());
    // One star gives the list element, which is a pointer to the row, and the second gives the
    // row.
    DevMenuListItem& row = **timeOffset;

    row.OnPrevClick();
    EXPECT_EQ(row.GetStateDescription().OptionText->GetText(), "192");
    // The first step forward undoes the step back from 192, and the other two move on to 2.
    row.OnNextClick();
    row.OnNextClick();
    row.OnNextClick();
    EXPECT_EQ(row.GetStateDescription().OptionText->GetText(), "2");
    // Stepping through the options only changes what is shown; the save keeps its 0 until the row
    // is selected.
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetDevTimeOffset(), 0);
    row.OnSelectClick();

    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetDevTimeOffset(), 2);
}

TEST_F(DevMenuWindowTest, ItsCheatsStillWorkOnceTheMenuIsGone) {
    Open();
    Hide();
    // Recorded once the menu is hidden, so the commands seen come from the cheat system and not
    // from a click in the window.
    const auto& commands = Record<DevModeCommandSignal>();
    PlayFromHome();
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay);

    // The two cheats end in different places, one in the save and the other in a command signal,
    // so both routes are checked from within a running level.
    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("time_offset", 0, 4));
    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("restore_chests", 0, CheatValue("")));

    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetDevTimeOffset(), 4);
    EXPECT_THAT(commands, Contains(Field(&DevModeCommandSignal::Command, ECommand::RestoreChests)));
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(DevMenuWindowTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    ClickOn(Home("DropList/Button"));
    StepSeconds(1);
    ForEachShapeAndLanguage("dev_menu_drop_list");
    // A second click on the same button folds the drop list away before the menu is opened over
    // the home screen.
    ClickOn(Home("DropList/Button"));
    StepSeconds(1);
    Open();
    ForEachShapeAndLanguage("dev_menu_game");
    OpenTab(1);
    StepSeconds(3);
    ForEachShapeAndLanguage("dev_menu_cheats");
}

}  // namespace
}  // namespace Game
