/*
 * Lets the time of level 1 run out and takes each way out of the fail window. The player may buy
 * seconds with coins, watch an ad, or give up and lose a life; the bot has a free promo of its
 * own. While the window is open the game state stays at Gameplay and only the pause holds the
 * level, so a grant merely adds time and lifts the pause, whereas giving up changes the state to
 * GameOver. The tests compare coins, lives, remaining time and the recorded signals before and
 * after each choice.
 */
#include "ui/level/fail/fail_window.h"

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/i_level_time_market.h"
#include "tests/ui/level/level_window_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/fail/event_result_bubble.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;

/// Level 1 runs out of time; the fail window sells more or loses the level.
class FailWindowTest : public Testing::LevelWindowTest {
protected:
    void SetUp() override {
        AdsEndAtOnce = true;
        PlayLevel(1);
        // Read once the level is running, so later checks see only what the loss itself takes.
        _lives = Get<EnergyManager>().GetCurrentEnergy();
    }

    static FailWindow& Window() { return Get<GameWindowManager>().GetWindow<FailWindow>(); }
    static GameState State() { return Get<GameManager>().GetCurrentState(); }
    static std::string TextOf(std::string_view path) {
        return Part(Window(), path).RequireComponent<Engine::Text>().GetText();
    }
    static int Price() { return Get<ILevelTimeMarket>().GetAdditionalLevelTimePrice(1); }

    // Can be called again after time was granted, which gives the next try. A failed assertion in
    // here leaves only this helper, not the test that called it.
    void TimeOut() {
        RunOutOfTime();
        ASSERT_TRUE(Window().IsShowing());
        // The buttons take clicks once the window has grown to its size.
        StepSeconds(0.6);
    }

    int _lives = 0;
};

TEST_F(FailWindowTest, TheTimeOutShowsTheGoalsAndGivingUpLosesTheLevelForOneLife) {
    const auto& states = Record<GameStateChangedSignal>();
    TimeOut();
    // Running out of time has not lost the level yet; that happens only when the player gives up.
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Window().GetParams().TryCount, 1);
    // Nothing of the goals is done yet: none of their totals.
    EXPECT_THAT(TextOf("Window/Goals/Slots/First/Count"), MatchesRegex("0/[1-9][0-9]*"));
    // The slots replace the spinner once the goals are filled in, so exactly one of the two is
    // active.
    EXPECT_FALSE(Part(Window(), "Window/Goals/Spinner").IsActiveSelf());
    EXPECT_TRUE(Part(Window(), "Window/Goals/Slots").IsActiveSelf());

    ClickOn(Window(), "Window/Close");
    // Guards the call of back() on the next line, which needs at least one recorded state.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().NewGameState, GameState::GameOver);
    // After the loss the briefing offers the level again.
    EXPECT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Get<EnergyManager>().GetCurrentEnergy(), _lives - 1);
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetLevelsFailCount(), 1);

    // And the player tries again, with the life that is left.
    auto& briefing = Get<WindowManager>().GetWindow<BriefingWindow>();
    // The start button is used only after the briefing has finished loading and its spinner is
    // gone.
    ASSERT_TRUE(StepUntil([&] { return !Part(briefing, "Window/Main/Spinner").IsActiveSelf(); }, 5));
    StepSeconds(0.6);
    ClickOn(briefing, "Window/Start");
    // A dialogue may come before the level; if none shows, the loop does nothing. The limit of ten
    // taps makes a dialogue that never ends fail the test instead of hanging it.
    for (int taps = 0; taps < 10 && Get<WindowManager>().IsShowingWindow<DialogueWindow>(); ++taps) {
        StepSeconds(1.1);
        ClickOn(Get<WindowManager>().GetWindow<DialogueWindow>(), "Window/Speech");
    }
    EXPECT_TRUE(StepUntil([] { return State() == GameState::PreGameplay || State() == GameState::Gameplay; }, 20));
    // The life was paid when the level was lost, and starting again must not take another.
    EXPECT_EQ(Get<EnergyManager>().GetCurrentEnergy(), _lives - 1);
}

TEST_F(FailWindowTest, CoinsBuyTheOfferedSecondsAndThreeMoreAndEachTimeOutCostsTheSame) {
    // Seven digits, so that the count has to show its grouping into thousands.
    Get<CoinManager>().SetCoins(1234567);
    TimeOut();
    EXPECT_EQ(TextOf("Window/Coins/Count"), "1 234 567");
    EXPECT_EQ(TextOf("Window/Buttons/Buy/Price/Count"), std::to_string(Price()));
    // GetExtraTime already includes the bonus, while the description names only the offer: with a
    // bonus of 3, an extra time of 33 is advertised as 30.
    const float offered = Window().GetExtraTime() - FailWindow::BonusSeconds;
    // The cast drops the decimals, since to_string would turn a float of 30 into "30.000000".
    EXPECT_THAT(TextOf("Window/Description"), HasSubstr(std::to_string(static_cast<int>(offered))));

    const auto& added = Record<IncreaseLevelTimeSignal>();
    ClickOn(Window(), "Window/Buttons/Buy");
    StepSeconds(3);
    ASSERT_EQ(added.size(), 1U);
    // The offer and the bonus must come as one sum in a single signal.
    EXPECT_FLOAT_EQ(added[0].Value, offered + FailWindow::BonusSeconds);
    EXPECT_EQ(Get<CoinManager>().GetCount(), 1234567 - Price());
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_GT(Get<TimeManager>().GetRestTime(), 0);

    TimeOut();
    EXPECT_EQ(Window().GetParams().TryCount, 2);
    // The try count has gone up to 2, but the price must still be that of the first time-out.
    EXPECT_EQ(TextOf("Window/Buttons/Buy/Price/Count"), std::to_string(Price()));
}

TEST_F(FailWindowTest, TooFewCoinsSayWhyAndOpenTheShopOverTheWindow) {
    Get<CoinManager>().SetCoins(0);
    TimeOut();
    ClickOn(Window(), "Window/Buttons/Buy");
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing());
    StepSeconds(0.6);
    // The dialog's first button leads on to the shop.
    ClickOn(dialog, "Window/Buttons/First");
    StepSeconds(1);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<PremiumMarketWindow>());
    // The shop lies over the fail window and does not replace it: the level is still paused with
    // no time left, and the player can come back to the choice.
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Get<TimeManager>().GetRestTime(), 0);
}

TEST_F(FailWindowTest, AWatchedAdGrantsTheTimeAndTheBotsPromoIsFree) {
    Get<CoinManager>().SetCoins(500);
    TimeOut();
    // Calls the handler directly instead of clicking. AdsEndAtOnce, set in SetUp, lets the ad
    // finish without a wait.
    Window().OnAdRewardClick();
    StepSeconds(3);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_GT(Get<TimeManager>().GetRestTime(), 0);

    TimeOut();
    Window().OnBotPromoClick();
    StepSeconds(1);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_GT(Get<TimeManager>().GetRestTime(), 0);
    // Checked after both grants, so neither the ad nor the promo may have cost a coin.
    EXPECT_EQ(Get<CoinManager>().GetCount(), 500);
}

TEST_F(FailWindowTest, OfTapsThatRaceOnlyTheFirstChoiceCountsAndPlayIsNeverLeftPaused) {
    const auto centre = [](std::string_view path) {
        return Engine::RectTransform::Of(Part(Window(), path)).GetScreenRect().Center();
    };
    const auto tapBoth = [&](std::string_view first, std::string_view second) {
        // Both taps reach the window in one frame, and then the back key in the next.
        Engine::InputQueue::Click(centre(first));
        // Nothing is stepped between the two clicks, so the second button is still at its old
        // place when its centre is taken.
        Engine::InputQueue::Click(centre(second));
        Step(2);
        // A third rival: the back key also means giving up, and it must not undo a choice already
        // made.
        PressBack();
        StepSeconds(3);
    };
    const auto& added = Record<IncreaseLevelTimeSignal>();
    const auto& states = Record<GameStateChangedSignal>();
    Get<CoinManager>().SetCoins(1000);

    TimeOut();
    tapBoth("Window/Buttons/Buy", "Window/Close");
    // One grant and no state change: the purchase won, and neither Close nor the back key lost the
    // level after it.
    EXPECT_EQ(added.size(), 1U);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(Get<CoinManager>().GetCount(), 1000 - Price());
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), GameState::Gameplay);

    TimeOut();
    tapBoth("Window/Close", "Window/Buttons/Buy");
    // The list still holds the first round's grant, so a size of 1 means that this round added
    // none.
    EXPECT_EQ(added.size(), 1U);
    EXPECT_EQ(Get<CoinManager>().GetCount(), 1000 - Price());
    ASSERT_FALSE(states.empty());
    // The first recorded change is the one that giving up caused; later ones may follow as the
    // briefing comes up.
    EXPECT_EQ(states[0].NewGameState, GameState::GameOver);
    EXPECT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    EXPECT_EQ(Get<EnergyManager>().GetCurrentEnergy(), _lives - 1);
}

TEST_F(FailWindowTest, OnAStrikeFiveLevelTheFirstGiveUpWarnsAndTheSecondGoesToTheMenu) {
    // Set before the time runs out, so the window already opens for a level of this type.
    Get<ISaveManager>().GetActiveStorage().SetTypeLevel(ELevelType::Strike5);
    const auto& states = Record<GameStateChangedSignal>();
    TimeOut();
    auto& bubble = Part(Window(), "EventResult").RequireComponent<EventResultBubble>();
    EXPECT_FALSE(bubble.IsShowing());

    // The first back key only brings up the bubble about what would be lost; the window stays and
    // no state changes.
    PressBack();
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_TRUE(bubble.IsShowing());
    EXPECT_TRUE(states.empty());

    PressBack();
    // The second one gives up for good: the loss is recorded first and the way to the menu follows
    // it, with no briefing asked for in between.
    ASSERT_EQ(states.size(), 2U);
    EXPECT_EQ(states[0].NewGameState, GameState::GameOver);
    EXPECT_EQ(states[1].NewGameState, GameState::Menu);
    StepSeconds(2);
    // Two presses of the back key, but only one life is gone.
    EXPECT_EQ(Get<EnergyManager>().GetCurrentEnergy(), _lives - 1);
}

}  // namespace
}  // namespace Game
