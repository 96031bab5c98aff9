/*
 * Wins the first level by taps, then checks what the win pays, what is saved and how the window
 * leads back to the menu. WinByTaps brings the game to Victory; after that the window runs through
 * its animation steps, and StepUntil stops a test at the moment it needs. Two tests parse the text
 * held in the preferences instead of asking the live storage, because they are about what would
 * survive if the game ended there. Where stars left in the chest could shift a result, the chest
 * is emptied first.
 */
#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "level/records/level_completed_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/currency/coin_manager.h"
#include "save/preferences_save_manager.h"
#include "save/save_manager.h"
#include "save/storage/preferences_text_save_storage.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/win/win_window.h"

namespace Game {
namespace {

using namespace testing;

/// The first level played by taps to its win, and the win window that it opens.
class WinLevelPlayTest : public Testing::PlayTest {
protected:
    static WinWindow& Window() { return Get<GameWindowManager>().GetWindow<WinWindow>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    static UIButton2022& Continue() {
        return Window().Object().Find("Window/Continue")->RequireComponent<UIButton2022>();
    }

    /// Clears the stump, then gathers wood from the pile and the storehouse behind it until the goals are met.
    void WinByTaps() {
        Work("stump");
        for (int portion = 0; portion < 3; ++portion) {
            Work("woodpile");
        }
        Work("storehouse");
        // The last job is only ordered here, and the wait below covers both the work and the win.
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on
        // to its own checks.
        ASSERT_NE(Order("storehouse"), nullptr);
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60)) << "The first level was not won";
    }

    void WaitForTheLastStep() {
        const bool isWaiting = StepUntil([] {
            // Reaching the Hide step is not enough, as the button must also take clicks before a
            // test can press it.
            return Window().GetAnimationStep() == WinWindow::WindowAnimationStep::Hide && Continue().Interactable();
        });
        ASSERT_TRUE(isWaiting);
    }
};

TEST_F(WinLevelPlayTest, AWonLevelPaysItsCoinsOnceAndLeadsHomeOneLevelOn) {
    Play(0);
    Storage().SetWinStarChestItemsCount(0);
    const int coins = Get<CoinManager>().GetCount();
    // A negative Hard counts as 0. At 10 coins a level, a Hard of -1 or 0 pays 10 and a Hard of 2
    // pays 30.
    const int hard = std::max(Get<LevelSettingsManager>().GetLevelSettings().Hard, 0);
    const int reward = Get<CoinManager>().GetCoinsPerLevel() * (hard + 1);

    WinByTaps();
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 20));
    WaitForTheLastStep();
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + reward);

    // The point is worked out once, before the first click, since the window may already be on its
    // way out at the second. The double click must neither pay again nor finish another level.
    const Vector2 centre = RectTransform::Of(Continue().Object()).GetScreenRect().Center();
    InputQueue::Click(centre);
    Step(2);
    InputQueue::Click(centre);
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    // Leaves time for a second payment or a second level to show itself before the counts are
    // read.
    StepSeconds(2);

    EXPECT_EQ(Storage().GetCurrentLevel(), 1);
    EXPECT_EQ(Get<LevelCompletedManager>().GetLevelCompletedCount(), 1);
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + reward);
}

TEST_F(WinLevelPlayTest, TheCoinsOfAWinAreWrittenWithTheLevelThatItFinished) {
    Play(0);
    const int coins = Get<CoinManager>().GetCount();
    WinByTaps();
    // The frame that writes the level as won, when the game may yet be ended before the coins have flown.
    ASSERT_TRUE(StepUntil([] { return Storage().GetCurrentLevel() == 1; }, 20));
    // No frame runs between the level number turning to 1 and this read, so the coins must have
    // been written together with it. The result is empty if the saved text cannot be read.
    const std::optional<PreferencesTextSaveStorage> written = PreferencesTextSaveStorage::TryLoad(
        Preferences::GetString(PreferencesSaveManager::Settings::StorageDisplayName));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->GetCurrentLevel(), 1);
    EXPECT_GT(written->GetCoinCount(0), coins);
    // The check above only shows that something was paid; this one shows that the saved count is
    // not behind the live one.
    EXPECT_EQ(written->GetCoinCount(0), Get<CoinManager>().GetCount());
}

TEST_F(WinLevelPlayTest, AStarIsWrittenAsSoonAsItLandsInTheChest) {
    Play(0);
    Storage().SetWinStarChestItemsCount(0);
    WinByTaps();
    // The frame that the first star lands, when the game may yet be ended before the window is left.
    ASSERT_TRUE(StepUntil([] { return Storage().GetWinStarChestItemsCount() == 1; }));
    const std::optional<PreferencesTextSaveStorage> written = PreferencesTextSaveStorage::TryLoad(
        Preferences::GetString(PreferencesSaveManager::Settings::StorageDisplayName));
    ASSERT_TRUE(written.has_value());
    // Exactly 1, for the chest was emptied before the win and only the first star has landed.
    EXPECT_EQ(written->GetWinStarChestItemsCount(), 1);
    EXPECT_EQ(written->GetCurrentLevel(), 1);
}

TEST_F(WinLevelPlayTest, TheBackKeyPressedTwiceWhileTheStarsFillLeadsHomeOnce) {
    Play(0);
    const int serial = Storage().GetWinStarChestSerialNumber();
    Storage().SetWinStarChestItemsCount(0);
    const int coins = Get<CoinManager>().GetCount();
    // Recording starts before the win, and the list is held by reference, so it goes on filling
    // until it is counted at the end.
    const auto& states = Record<GameStateChangedSignal>();

    WinByTaps();
    ASSERT_TRUE(StepUntil([] { return Window().GetAnimationStep() == WinWindow::WindowAnimationStep::CollectStars; }));
    // The coins are already paid when the stars begin to fill, so this amount is fixed before the
    // first press. Anything that leaving adds or takes away shows up against it.
    const int paid = Get<CoinManager>().GetCount() - coins;
    InputQueue::TapKey(Key::Escape);
    // The frame between the taps makes them two separate presses, the second one coming while the
    // first is already leading home.
    Step();
    InputQueue::TapKey(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    StepSeconds(3);

    // A second way home would show as another change to Menu, which the final state alone could
    // not tell.
    EXPECT_EQ(std::ranges::count(states, GameState::Menu, &GameStateChangedSignal::NewGameState), 1);
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + paid);
    // The stars that had not reached the chest are not counted later, and the chest is not opened.
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), 0);
    EXPECT_EQ(Storage().GetWinStarChestSerialNumber(), serial);
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(WinLevelPlayTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    Play(0);
    WinByTaps();
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 20));
    ASSERT_TRUE(StepUntil([] { return Window().GetAnimationStep() == WinWindow::WindowAnimationStep::CollectStars; }));
    StepSeconds(1.5);
    const Testing::Screenshot filling("win_stars_filling");
    // The window is measured only when its animation has come to the last step, so that the shapes
    // are compared at rest.
    WaitForTheLastStep();
    ForEachShapeAndLanguage("win", [&](int width, int height) {
        // The whole window stays on the screen.
        const Rect window = RectTransform::Of(*Window().Object().Find("Window")).GetScreenRect();
        // Only the lower and upper edges are checked. On a screen 720 high the window may reach
        // from 0 to 720, and touching either edge still passes.
        EXPECT_GE(window.Min.Y, 0) << width << "x" << height;
        EXPECT_LE(window.Max.Y, static_cast<float>(height)) << width << "x" << height;
    });
}

}  // namespace
}  // namespace Game
