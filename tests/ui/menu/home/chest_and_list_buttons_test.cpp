/*
 * Drives the home screen's level chest, ad chest and drop-down row by taps, and checks what
 * stands, what opens and where the parts lie. The fixture sets the desktop flag before the screen
 * is built, which gives the row its exit button; one test uses the base fixture to see the row
 * without it. PlayTo writes a level into the save and has the screen read its progress again, so a
 * test can jump to any point of the game. After a tap the tests step time on before they look.
 */
#include <string>

#include <gmock/gmock.h>

#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "devtools/mode/dev_mode_signals.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "meta/chests/chest_manager.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/home/hs_drop_list_button.h"

namespace Game {
namespace {

using namespace testing;
using Engine::RectTransform;

/// On a desktop build, whose drop-down row holds the exit button.
class HomeButtonsTest : public HomeScreenTest {
protected:
    void SetUp() override {
        // Has to come before the base set-up, which builds the screen: the row is laid out from
        // this flag.
        Configs::Edit().IsMicrosoft = true;
        HomeScreenTest::SetUp();
    }

    static int MaxLevel() { return Get<GameManager>().GetGameSettings().MaxLevel; }
    // The stored level counts from zero, one below the number the player sees. The save alone
    // changes nothing on the screen, so the progress is read again.
    static void PlayTo(int level) {
        Storage().SetCurrentLevel(level);
        ReadProgressAgain();
    }
    static int ChestSounds(const std::vector<UIAudioPlaySignal>& sounds) {
        return static_cast<int>(std::ranges::count(sounds, EUIAudioClip::ChestAviable, &UIAudioPlaySignal::Clip));
    }
};

TEST_F(HomeButtonsTest, TheLevelChestStandsOnlyBetweenTheFirstAndTheLastLevelAndOpensWhenReady) {
    // A reference to a list that goes on growing, so the same name gives 0 sounds at first and 1
    // once the chest is ready.
    const auto& sounds = Record<UIAudioPlaySignal>();
    EXPECT_FALSE(IsOn("LevelChest")) << "not before the first level is won";
    PlayTo(MaxLevel());
    EXPECT_FALSE(IsOn("LevelChest")) << "not past the last level";

    // One level short of the chest: a tap tells from which level on it will be, in the player's language.
    auto& chests = Get<ChestManager>();
    // The number as the player sees it. If it were 10, a stored level of 8 would still be one
    // short, 9 would be ready, and the message would name 10.
    const int chestLevel = chests.GetLevelChestNextAvailableLevel(1);
    PlayTo(chestLevel - 2);
    ASSERT_TRUE(IsOn("LevelChest"));
    EXPECT_FALSE(chests.IsLevelChestAvailable(chestLevel - 2, MaxLevel()));
    EXPECT_EQ(ChestSounds(sounds), 0);
    Click("LevelChest");
    StepSeconds(0.3f);
    SceneObject& toast = Get<WindowManager>().GetWindow<FastMessageWindow>().Object();
    ASSERT_TRUE(toast.IsActiveSelf());
    const std::string expected = Get<LocalizationSystem>()._("ui.levelchest.needlevel", {std::to_string(chestLevel)});
    // Makes sure that the translated text carries the number, since a missing translation would
    // otherwise be equal on both sides of the next check.
    EXPECT_THAT(expected, HasSubstr(std::to_string(chestLevel)));
    EXPECT_EQ(toast.Find("Background/Message")->RequireComponent<Engine::Text>().GetText(), expected);
    EXPECT_FALSE(IsOn("LevelChest/Badge"));
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    StepSeconds(4);

    // Ready: the chest sound, a badge at the next count, and a tap opens the level chest.
    PlayTo(chestLevel - 1);
    EXPECT_EQ(ChestSounds(sounds), 1);
    // No window has really closed. The signal is what makes the badges be counted again.
    Bus().Fire(WindowHideSignal{});
    EXPECT_TRUE(IsOn("LevelChest/Badge"));
    Click("LevelChest");
    ASSERT_TRUE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    EXPECT_EQ(Get<ChestWindow>().SelectedAnimation()->WindowType, ChestWindow::ChestWindowType::Level);
}

TEST_F(HomeButtonsTest, TheAdChestStaysAwayOfflineAndATapWithoutNetworkOnlyDisablesIt) {
    // Between the first and the last level, where progress is no reason for the chest to stay
    // away.
    PlayTo(MaxLevel() - 1);
    SceneObject& adChest = Named("AdChest");
    EXPECT_FALSE(adChest.IsActiveSelf()) << "the device is offline and no ad is loaded";

    // Had it stood when the connection dropped, a tap plays nothing and opens no chest.
    adChest.SetActive(true);
    Step();
    Click("AdChest");
    EXPECT_FALSE(adChest.RequireComponent<UIButton2022>().Interactable());
    StepSeconds(1);
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
}

TEST_F(HomeButtonsTest, TheDropDownRowOpensToTheRightAndClosesBackBehindItsButton) {
    auto& list = Get<HSDropListButton>();
    auto& rectangle = RectTransform::Of(list);
    // Kept as the measure for both directions: the open row is compared with it plus its growth,
    // the closed one with it alone.
    const Vector2 closedSize = rectangle.GetSizeDelta();
    ASSERT_TRUE(IsOn("DropList"));
    EXPECT_FALSE(list.IsOpen()) << "without badges it starts closed";
    EXPECT_FALSE(IsOn("DropList/Entries/Exit"));
    EXPECT_FALSE(IsOn("DropList/Background"));
    EXPECT_TRUE(IsOn("DropList/Cap"));
    EXPECT_EQ(RectTransform::Of(Named("DropList/Cap")).GetAnchoredPosition(),
              HSDropListButton::PromoButtonAnchoredPosition);

    Click("DropList/Button");
    // The button is locked while the row moves, so a second tap cannot turn the movement round
    // halfway.
    EXPECT_FALSE(Named("DropList/Button").RequireComponent<UIButton2022>().Interactable()) << "until it has opened";
    StepSeconds(1);
    EXPECT_TRUE(list.IsOpen());
    EXPECT_TRUE(Named("DropList/Button").RequireComponent<UIButton2022>().Interactable());
    EXPECT_TRUE(IsOn("DropList/Background"));
    // The settings' gear, then the exit.
    EXPECT_EQ(RectTransform::Of(Named("DropList/Entries/Settings")).GetAnchoredPosition(), (Vector2{100, 0}));
    EXPECT_EQ(RectTransform::Of(Named("DropList/Entries/Exit")).GetAnchoredPosition(), (Vector2{200, 0}));
    // The entries stand 100 apart, at 100 and 200, and the cap lies 110 beyond the last. The
    // rectangle grows by 2 * 100 = 200, so another entry would change both.
    EXPECT_EQ(RectTransform::Of(Named("DropList/Cap")).GetAnchoredPosition(), (Vector2{310, 0}));
    EXPECT_EQ(rectangle.GetSizeDelta(), (closedSize + Vector2{200, 0}));
    EXPECT_FALSE(IsOn("DropList/Button/Badge")) << "never while open";

    ASSERT_TRUE(IsOn("DropList/Entries/Exit"));
    // Its entries work as they do anywhere.
    Click("DropList/Entries/Exit");
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<GenericDialogWindow>());
    // The exit's question would cover the row, so it is put away before the button is tapped
    // again.
    Get<WindowManager>().HideAll();
    StepSeconds(1);

    Click("DropList/Button");
    StepSeconds(1.5f);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_FALSE(IsOn("DropList/Entries/Exit"));
    EXPECT_FALSE(IsOn("DropList/Background"));
    // The background is hidden by now but must have its full scale back, or the next opening would
    // start from a shrunken one.
    EXPECT_EQ(Named("DropList/Background").GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(rectangle.GetSizeDelta(), closedSize);
    EXPECT_EQ(RectTransform::Of(Named("DropList/Cap")).GetAnchoredPosition(),
              HSDropListButton::PromoButtonAnchoredPosition);
}

// Uses the base fixture, without the desktop flag, so the exit button must be missing from the
// row.
TEST_F(HomeScreenTest, OffTheDesktopTheRowOffersTheSettingsAlone) {
    EXPECT_TRUE(IsOn("DropList"));
    // The change of mode lays the row out again. The settings are still an entry, so the row has
    // to stay.
    Bus().Fire(DevModeChangedSignal{});
    ASSERT_TRUE(IsOn("DropList")) << "laid out again";
    Click("DropList/Button");
    StepSeconds(1);
    EXPECT_TRUE(IsOn("DropList/Entries/Settings"));
    EXPECT_FALSE(IsOn("DropList/Entries/Exit"));
}

TEST_F(HomeButtonsTest, TheChestsAndTheOpenRowReadWellAtEveryShapeAndInBothLanguages) {
    // The ready chest and the open row take up the most room, so this is the state to measure.
    PlayTo(Get<ChestManager>().GetLevelChestNextAvailableLevel(1) - 1);
    Click("DropList/Button");
    StepSeconds(1);
    const auto readsWell = [&](int width, int height) {
        // A rectangle lies within the screen when both its lowest and its highest corner do.
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        std::vector<Rect> seen;
        // The order matters, as the checks below go by index: 0 is the row, 2 the chest and 3 the
        // play button.
        for (const std::string_view path : {"DropList", "DropList/Cap", "LevelChest", "Play/Button"}) {
            const Rect shown = RectTransform::Of(Named(path)).GetScreenRect();
            EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max)) << path << " at " << width;
            seen.push_back(shown);
        }
        EXPECT_FALSE(seen[0].Overlaps(seen[3])) << "the open row keeps clear of the play button at " << width;
        EXPECT_FALSE(seen[2].Overlaps(seen[3])) << "the chest keeps clear of the play button at " << width;
    };
    ForEachShapeAndLanguage("home_chests_row", readsWell);
}

}  // namespace
}  // namespace Game
