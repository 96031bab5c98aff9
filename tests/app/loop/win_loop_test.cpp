#include <gmock/gmock.h>

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/feedback/ui_hint.h"
#include "level/records/level_completed_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "level/vocabulary/hint_provider.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_settings.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/bonus/bonus_panel_item.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/hints/ui_hint_manager.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_panel_item.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/pause/pause_window.h"
#include "ui/level/win/win_window.h"

namespace Game {
namespace {

using namespace testing;

/// From a fresh start to a won level and back home, at the game's own speed and at the fastest.
class WinLoopTest : public Testing::LoopTest, public WithParamInterface<float> {
protected:
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static WinWindow& Win() { return Get<GameWindowManager>().GetWindow<WinWindow>(); }

    /// Steps that much of the level's time, whatever the speed: at the fastest a real second is most of a level.
    void StepLevelSeconds(double seconds) { StepSeconds(seconds / Engine::Time::GetScale()); }

    /// Every bonus of the panel, each by a click on its button.
    void UseEachBonus() {
        const std::vector<BonusPanelItem*> items = Get<BonusPanel>().Items();
        ASSERT_FALSE(items.empty()) << "The panel offers no bonus";
        const auto& started = Record<StartBonusSignal>();
        for (BonusPanelItem* item : items) {
            const BonusType type = item->Bonus()->Settings().Type;
            const int owned = Get<BonusManager>().GetBonusCount(type);
            ASSERT_GT(owned, 0) << EnumName(type);
            ClickOn(*item->Object().Find("Button"));
            ASSERT_FALSE(started.empty()) << EnumName(type);
            EXPECT_EQ(started.back().BonusType, type);
            // A strike waits for its target; the next tap on the map aims it.
            if (type == BonusType::FireworksStrikeBonus) {
                Tap("woodpile");
            }
            ASSERT_TRUE(StepUntil([&] { return Get<BonusManager>().GetBonusCount(type) < owned; }, 30))
                << EnumName(type) << " was not spent";
        }
    }
};

TEST_P(WinLoopTest, FromAFreshStartALevelIsWonByPointerAndTheHomeScreenShowsTheNext) {
    Start();
    Engine::Time::SetScale(GetParam());
    EXPECT_EQ(TextOf(Home("Play/Medal/Default/Number")), "1");
    const int coins = Get<CoinManager>().GetCount();
    const int boosters = Get<BoosterManager>().GetBoosterCount(BoosterType::QuickResources);
    ASSERT_GT(boosters, 0);
    // One star short of a full chest, so that this win opens it.
    const int chest = Storage().GetWinStarChestSerialNumber();
    int chestCoins = 0;
    for (const ChestSetItem& item : Get<ChestManager>().GetResourcesReward(chest)) {
        chestCoins += item.ItemType == ChestSetItemType::Coin ? item.Count : 0;
    }
    Storage().SetWinStarChestItemsCount(Get<ChestManager>().GetWinStarChestCapacity() - 1);

    PlayFromHome(BoosterType::QuickResources);
    // The booster is staged on the level: its resources are in the stock, and one is spent.
    EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(BoosterType::QuickResources), boosters - 1);
    EXPECT_GT(Stock(EResourceType::Food), 2) << "The quick resources were not staged";

    // The clock runs, and the pause stops it.
    const int restTime = Get<TimeManager>().GetRestTime();
    StepLevelSeconds(2);
    EXPECT_LT(Get<TimeManager>().GetRestTime(), restTime);
    ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button"));
    ASSERT_TRUE(Get<GameWindowManager>().IsShowingWindow<PauseWindow>());
    EXPECT_TRUE(IsPaused());
    const int pausedAt = Get<TimeManager>().GetRestTime();
    StepSeconds(2);
    EXPECT_EQ(Get<TimeManager>().GetRestTime(), pausedAt);
    ClickOn(Get<GameWindowManager>().GetWindow<PauseWindow>(), "Middle/Play");
    StepLevelSeconds(1);
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(IsAnyWindowShowing());

    // The counters keep to the stock, and resting the mouse over the woodpile shows what it gives.
    GamePlayPanelItem* food = Get<UIGameCanvas>().GetGamePlayPanel().GetItem(EResourceType::Food);
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(StepUntil([food] { return food->CurrentCount() == Stock(EResourceType::Food); }, 5));
    Hover("woodpile");
    StepLevelSeconds(1.5);
    auto& woodpile = dynamic_cast<IHintProvider&>(Object("woodpile").RequireComponentInChildren<ITaskTarget>());
    const UIHint* hint = Get<UIHintManager>().GetActiveHint(woodpile);
    ASSERT_NE(hint, nullptr) << "No hint over the woodpile";
    EXPECT_EQ(hint->GetHintType(), UIHint::UIHintType::Give);

    WinTheFirstLevel();
    ASSERT_TRUE(StepUntil([] { return Win().IsShowing(); }, 20));
    ASSERT_TRUE(StepUntil([] {
        // The full chest lays out its rewards, which the next click sends off with the van.
        return Win().GetAnimationStep() == WinWindow::WindowAnimationStep::CollectChestRewards &&
               Win().Object().Find("Window/Continue")->RequireComponent<UIButton2022>().Interactable();
    }));
    const int paid = Get<CoinManager>().GetCount();
    EXPECT_GT(paid, coins);
    DoubleClickOn(*Win().Object().Find("Window/Continue"));
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    WaitForTheCover();
    StepSeconds(2);
    // The story goes on after the first level, once.
    ASSERT_TRUE(Get<Game::WindowManager>().IsShowingWindow<Game::DialogueWindow>()) << "No story after the level";
    ReadTheStory();
    EXPECT_TRUE(Storage().GetIsDialogueDone("lane_cleared"));

    EXPECT_EQ(Get<CoinManager>().GetCount(), paid + chestCoins) << "A reward was paid twice, or not at all";
    EXPECT_EQ(Storage().GetWinStarChestSerialNumber(), chest + 1) << "The chest was not opened, or opened twice";
    EXPECT_LT(Storage().GetWinStarChestItemsCount(), Get<ChestManager>().GetWinStarChestCapacity());
    EXPECT_EQ(Storage().GetCurrentLevel(), 1);
    EXPECT_EQ(Get<LevelCompletedManager>().GetLevelCompletedCount(), 1);
    EXPECT_EQ(TextOf(Home("Play/Medal/Default/Number")), "2");
    // Once the story has been told, nothing stands on the home screen but, perhaps, the next level's briefing.
    auto& windows = Get<Game::WindowManager>();
    EXPECT_FALSE(IsAnyWindowShowing() && !windows.IsShowingWindow<Game::BriefingWindow>());
    Engine::Time::SetScale(1);
}

TEST_P(WinLoopTest, EachBonusOfThePanelIsUsedByAClick) {
    Start();
    Engine::Time::SetScale(GetParam());
    Storage().SetCurrentLevel(1);
    Bus().Fire(LevelSettingsUpdatedSignal{});
    PlayFromHome();
    UseEachBonus();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), GameState::Gameplay);
    Engine::Time::SetScale(1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WinLoopTest, Values(1.0f, 50.0f),
                         [](const TestParamInfo<float>& info) { return Format("x{0}", static_cast<int>(info.param)); });

}  // namespace
}  // namespace Game
