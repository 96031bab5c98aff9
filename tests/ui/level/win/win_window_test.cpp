#include "ui/level/win/win_window.h"

#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/format.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_manager.h"
#include "map/resources/i_resource_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/win/win_window_star.h"

namespace Game {
namespace {

using namespace testing;
using WinStep = WinWindow::WindowAnimationStep;

/// The win window over the first level, as the win routine opens it.
class WinWindowTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        AdsEndAtOnce = true;
        PlayLevel(0);
        Storage().SetWinStarChestItemsCount(0);
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static WinWindow& Window() { return Get<GameWindowManager>().GetWindow<WinWindow>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }

    static std::string TextOf(std::string_view path) {
        return Window().Object().Find(path)->RequireComponent<Text>().GetText();
    }

    void Win(WinWindow::WindowParams params) {
        Get<GameManager>().ChangeState(GameState::Victory);
        Get<GameWindowManager>().Show<WinWindow>({params});
        Step();
    }

    /// Steps until the window waits for the player at one of its last steps, with the continue button shown.
    void WaitForContinue() {
        const bool isWaiting = StepUntil([] {
            const WinStep step = Window().GetAnimationStep();
            const auto* button = Window().Object().Find("Window/Continue")->GetComponent<UIButton2022>();
            return (step == WinStep::Hide || step == WinStep::CollectChestRewards) && button->Interactable();
        });
        ASSERT_TRUE(isWaiting) << "The window stopped at step " << static_cast<int>(Window().GetAnimationStep());
    }

    void ClickContinue() {
        const Vector2 centre = RectTransform::Of(*Window().Object().Find("Window/Continue")).GetScreenRect().Center();
        InputQueue::Click(centre);
        Step(2);
    }

    size_t MenuStarts() const {
        return std::ranges::count_if(
            *_states, [](const GameStateChangedSignal& signal) { return signal.NewGameState == GameState::Menu; });
    }

    void RecordStates() { _states = &Record<GameStateChangedSignal>(); }

private:
    const std::vector<GameStateChangedSignal>* _states = nullptr;
};

TEST_F(WinWindowTest, TheLevelsCoinsArePaidOnceAndTheWindowLeadsHome) {
    RecordStates();
    const int coins = Coins();
    Win({.CurrentLevel = 0, .Hard = 1, .Reward = 40});
    WaitForContinue();

    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(TextOf("Window/Middle/Coins/Count"), "+40");
    EXPECT_EQ(TextOf("Window/Middle/Coins/Multiplier/Label"), "x2");
    // The first level had time enough for every star; each full star went into the chest.
    EXPECT_THAT(Window().Stars(), Each(Property(&WinWindow::StarDescription::IsFull, true)));
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), 3);
    EXPECT_EQ(TextOf("Window/Middle/Chest/Bar/Label"), Format("3/{0}", Get<ChestManager>().GetWinStarChestCapacity()));
    EXPECT_EQ(Window().GetAnimationStep(), WinStep::Hide);
    // No chest opened, so no van comes, and its road does not lie across the window.
    EXPECT_FALSE(Window().Object().Find("Window/Lane")->IsActiveInHierarchy());

    // Neither a second click while the window hides nor the bot, which presses whenever it likes, leads home twice.
    ClickContinue();
    ClickContinue();
    Window().OnContinueClick();
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    EXPECT_EQ(MenuStarts(), 1u);
    EXPECT_EQ(Coins(), coins + 40);
}

TEST_F(WinWindowTest, TheSocketsOfTheStarsThatWentIntoTheChestStayMarkedAsWon) {
    // Time for the first star only, on a level past the first, where the stars fill by what is left.
    Get<IResourceManager>().PopAllNoMetaResources();
    Get<TimeManager>().SetTime(static_cast<float>(Get<ChestManager>().GetWinStarChestStarCapacity(3, 0)));
    Win({.CurrentLevel = 3, .Hard = 0, .Reward = 0});
    WaitForContinue();

    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), 1);
    const auto isWonMarkShown = [](int star) {
        return Window().Object().Find(Format("Window/Stars/Star{0}/Earned", star))->IsActiveInHierarchy();
    };
    EXPECT_TRUE(isWonMarkShown(1));
    EXPECT_FALSE(isWonMarkShown(2));
    EXPECT_FALSE(isWonMarkShown(3));
    // The gold itself has gone into the chest.
    EXPECT_FALSE(Window().Stars()[0].Object().IsActiveSelf());
}

TEST_F(WinWindowTest, AWatchedAdDoublesTheCoinsOnce) {
    const int coins = Coins();
    Win({.CurrentLevel = 0, .Hard = 0, .Reward = 30});
    WaitForContinue();

    // The stand-in ad back end answers every show as watched.
    Window().OnDoubleCoinsClick();
    StepSeconds(1);
    EXPECT_EQ(Coins(), coins + 60);
    EXPECT_EQ(TextOf("Window/Middle/Coins/Count"), "+60");
    EXPECT_FALSE(Window().Object().Find("Window/Bottom/Double")->IsActiveSelf());
}

TEST_F(WinWindowTest, LeavingTheLevelUnderTheWindowDoesNotSendTheGameHome) {
    Win({.CurrentLevel = 0, .Hard = 0, .Reward = 0});
    WaitForContinue();

    // The level's scene goes, and its windows with it, on the way to another game of the level. At a fast clock the
    // window finishes hiding while the next scene loads.
    Time::SetScale(50);
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    const bool isLoaded = StepUntil([] { return Get<GameManager>().GetCurrentState() != GameState::LevelLoading; });
    Time::SetScale(1);
    ASSERT_TRUE(isLoaded);
    EXPECT_NE(Get<GameManager>().GetCurrentState(), GameState::Menu);
}

TEST_F(WinWindowTest, AChestThatFillsOpensAndIsClaimedOnce) {
    RecordStates();
    const int capacity = Get<ChestManager>().GetWinStarChestCapacity();
    const int serial = Storage().GetWinStarChestSerialNumber();
    Storage().SetWinStarChestItemsCount(capacity - 2);
    Win({.CurrentLevel = 0, .Hard = 0, .Reward = 0});
    WaitForContinue();

    // The third star arrives at a full chest and no longer counts. The van's road shows only now, under it.
    EXPECT_EQ(Window().GetAnimationStep(), WinStep::CollectChestRewards);
    EXPECT_TRUE(Window().Object().Find("Window/Lane")->IsActiveInHierarchy());
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), capacity);
    EXPECT_TRUE(Window().Object().Find("Window/Slots")->IsActiveInHierarchy());
    const Testing::Screenshot opened("win_chest_open");
    // This early none of the chest's unlimited boosters can be used yet, so it pays coins instead.
    const std::vector<ChestSetItem> rewards = Get<ChestManager>().GetResourcesReward(serial);
    ASSERT_THAT(rewards, ElementsAre(Field(&ChestSetItem::ItemType, ChestSetItemType::Coin)));
    const int coins = Coins();

    ClickContinue();
    ClickContinue();
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    EXPECT_EQ(Coins(), coins + rewards[0].Count);
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), 0);
    EXPECT_EQ(Storage().GetWinStarChestSerialNumber(), serial + 1);
    EXPECT_EQ(MenuStarts(), 1u);
}

TEST_F(WinWindowTest, TheBackKeyLeavesAnUnclaimedChestFullForTheNextWin) {
    const int capacity = Get<ChestManager>().GetWinStarChestCapacity();
    const int serial = Storage().GetWinStarChestSerialNumber();
    const int coins = Coins();
    Storage().SetWinStarChestItemsCount(capacity - 1);
    Win({.CurrentLevel = 0, .Hard = 0, .Reward = 25});
    // The first star has filled the chest, which is still opening.
    ASSERT_TRUE(StepUntil([&] { return Storage().GetWinStarChestItemsCount() == capacity; }));
    ASSERT_EQ(Window().GetAnimationStep(), WinStep::CollectWinChest);

    InputQueue::TapKey(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), capacity);
    EXPECT_EQ(Storage().GetWinStarChestSerialNumber(), serial);
}

/// The seconds between the click that claims an open chest and the back key.
class WinWindowClaimTest : public WinWindowTest, public WithParamInterface<float> {};

TEST_P(WinWindowClaimTest, TheBackKeyAtAnyMomentOfTheClaimPaysTheChestAtMostOnce) {
    const int capacity = Get<ChestManager>().GetWinStarChestCapacity();
    const int serial = Storage().GetWinStarChestSerialNumber();
    const int prize = Get<ChestManager>().GetResourcesReward(serial).at(0).Count;
    Storage().SetWinStarChestItemsCount(capacity - 1);
    Win({.CurrentLevel = 0, .Hard = 0, .Reward = 0});
    WaitForContinue();
    ASSERT_EQ(Window().GetAnimationStep(), WinStep::CollectChestRewards);
    const int coins = Coins();

    // Whenever the key comes, while the rewards fly to the van or while it drives off, the chest is either paid and
    // moved on to the next one, or left full and unpaid.
    const float delay = GetParam();
    ClickContinue();
    StepSeconds(delay);
    InputQueue::TapKey(Key::Escape);
    ClickContinue();
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }));
    StepSeconds(3);
    const bool isPaid = Storage().GetWinStarChestSerialNumber() == serial + 1;
    EXPECT_EQ(Coins(), isPaid ? coins + prize : coins) << "after " << delay << " s";
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), isPaid ? 0 : capacity) << "after " << delay << " s";
}

INSTANTIATE_TEST_SUITE_P(Moments, WinWindowClaimTest, Values(0.f, 0.3f, 0.8f, 1.5f));

TEST_F(WinWindowTest, AChallengeWinMovesTheChallengeOnAndPaysNoCoins) {
    Storage().SetTypeLevel(ELevelType::Random);
    Storage().SetCurrentChallengePoint(2);
    Storage().SetChallengeLevelGenerate(true);
    const int coins = Coins();
    Win({.CurrentLevel = 5, .Hard = 0, .Reward = 0});
    WaitForContinue();

    EXPECT_EQ(Window().GetWindowState(), WinWindow::WindowState::Challenge);
    EXPECT_EQ(Storage().GetCurrentChallengePoint(), 3);
    EXPECT_FALSE(Storage().GetChallengeLevelGenerate());
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Window().Object().Find("Window/Middle/Coins")->IsActiveSelf());
    EXPECT_TRUE(Window().Object().Find("Window/Middle/ChallengeWheel")->IsActiveSelf());
}

TEST_F(WinWindowTest, SlotsNameUsesUnlimitedTimeAndCounts) {
    const LocalizationSystem& localization = Get<LocalizationSystem>();
    const auto text = [&](ChestSetItemType type, int count) {
        return WinWindow::GetSlotText(localization, {.Count = count, .ItemType = type});
    };
    EXPECT_EQ(text(ChestSetItemType::SuperWorkerBooster, 3), "x3");
    EXPECT_EQ(text(ChestSetItemType::AccelerationBonus, 2), "x2");
    EXPECT_EQ(text(ChestSetItemType::Coin, 100), "+100");
    EXPECT_EQ(text(ChestSetItemType::RandomBooster, 1), "+1");
    EXPECT_EQ(text(ChestSetItemType::LifeRestore, 2), "+2");
    // Minutes, in the countdown's short form that drops empty parts.
    EXPECT_EQ(text(ChestSetItemType::LifeInfinity, 120),
              FormatHelper::FormatGenericCountDown(localization, TimeSpan::FromHours(2), true));
}

}  // namespace
}  // namespace Game
