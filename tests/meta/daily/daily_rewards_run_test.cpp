#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "devtools/cheats/cheat_system.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/chests/chest_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/daily/daily_reward_payout.h"
#include "meta/daily/daily_rewards_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/daily/daily_reward_item.h"
#include "ui/menu/daily/daily_rewards_window.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {

namespace {

using namespace testing;

/// The whole game over its own server, whose clock the test moves on from day to day. The calendar opens at level 5,
/// so each test raises the level and starts again as a returning player.
class DailyRewardsRunTest : public Testing::LoopTest {
protected:
    static constexpr int UnlockedLevel = 5;

    void StartUnlocked() {
        Start();
        Save().SetCurrentLevel(UnlockedLevel);
        Get<ISaveManager>().Save(true);
        RestartAfter(60);
        StepSeconds(DailyRewardsManager::CheckSeconds + 1);
    }

    static std::string HSDailyRewardButtonTutorial() { return "tutorial_daily_rewards_1"; }
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static DailyRewardsManager& Calendar() { return Get<DailyRewardsManager>(); }
    static DailyRewardsWindow& Window() { return Get<MenuWindowManager>().GetWindow<DailyRewardsWindow>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }

    /// Seconds from now to that hour of the next day on the day clock.
    static double UntilTomorrowAt(int hour, int days = 1) {
        const DateTime now = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
        return (now.Date().AddDays(days).AddHours(hour) - now).TotalSeconds();
    }

    /// Closed until that hour of a later day, and started again: the calendar's check has run once it is back.
    void ComeBackAt(int hour, int days = 1) {
        RestartAfter(UntilTomorrowAt(hour, days));
        StepSeconds(DailyRewardsManager::CheckSeconds + 1);
    }

    /// Opens the window from its button and waits for the claim button to pop in.
    void OpenTheWindow() {
        ClickOn(Home("DailyRewards"));
        ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 3));
        ASSERT_TRUE(StepUntil([] { return Window().ClaimButton().Interactable(); }, 15)) << "nothing was due";
    }

    /// Takes the day by an impatient double tap, and waits until its icons have landed. The coins of the day.
    int TakeTheDay() {
        OpenTheWindow();
        const std::vector<ChestSetItem> rewards = Window().CurrentDay()->Rewards();
        DoubleClickOn(Window().ClaimButton().Object());
        EXPECT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 3));
        EXPECT_TRUE(StepUntil([] { return Get<FXDroppableItemManager>().GetAliveCount() == 0; }, 10));
        ClaimFlightErrors();
        return CoinsIn(rewards);
    }

    /// The game goes to the background and comes back, as the player's phone does.
    static void PauseAndResume() {
        Bus().Fire(ApplicationPauseSignal{true});
        Bus().Fire(ApplicationPauseSignal{false});
    }

    static int CoinsIn(const std::vector<ChestSetItem>& rewards) {
        int coins = 0;
        for (const ChestSetItem& item : rewards) {
            coins += item.ItemType == ChestSetItemType::Coin ? item.Count : 0;
        }
        return coins;
    }

    /// Boosters and bonuses fly to the clan button, which the home screen does not have yet: the only error a claim
    /// may log. TODO: claim nothing once the home screen names that place.
    void ClaimFlightErrors() {
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("FXDroppableItem: Unknown display element type MainMenu")));
    }
};

TEST_F(DailyRewardsRunTest, SevenDaysAreTakenOneADayEachPaidOnceAndTheCalendarGoesRound) {
    StartUnlocked();
    ASSERT_TRUE(Calendar().IsUnlocked());
    EXPECT_TRUE(Calendar().TryDayOpened(EDay::Day1)) << "a new player finds day 1 open";
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_TRUE(Home("DailyRewards").IsActiveSelf());
        const int coins = Coins();
        const auto& opened = Record<ChestOpenSignal>();
        const int paid = TakeTheDay();
        EXPECT_THAT(opened, SizeIs(1));
        EXPECT_GT(paid, 0);
        EXPECT_EQ(Coins(), coins + paid) << "the day's coins, once, however often the button was tapped";
        EXPECT_EQ(Calendar().GetDay(), day == 7 ? EDay::Day1 : static_cast<EDay>(day + 1));
        EXPECT_FALSE(Calendar().IsOpen());
        EXPECT_THAT(Save().GetReceivedDailyRewards(static_cast<EDay>(day)), Not(IsEmpty()));
        EXPECT_TRUE(Get<DailyRewardPayout>().Owed().IsEmpty());

        // Shown again the same day: the day taken is marked, and nothing can be claimed.
        ClickOn(Home("DailyRewards"));
        ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 3));
        StepSeconds(2);
        EXPECT_FALSE(Window().ClaimButton().Object().IsActiveSelf());
        EXPECT_TRUE(Part(Window(), "Content/Description").IsActiveSelf());
        if (day < 7) {
            EXPECT_TRUE(Window().Days()[day - 1]->IsOpened());
            EXPECT_TRUE(Window().Days()[day - 1]->MarkObject()->IsActiveSelf());
        }
        Get<MenuWindowManager>().Hide(Window());
        StepSeconds(1);

        // Restarted the same day, nothing is due; after midnight the next day opens.
        RestartAfter(3600);
        StepSeconds(DailyRewardsManager::CheckSeconds + 1);
        EXPECT_FALSE(Calendar().IsOpen());
        EXPECT_EQ(Coins(), coins + paid) << "nothing paid again at a restart";
        ComeBackAt(1);
        EXPECT_TRUE(Calendar().IsOpen());
    }
    EXPECT_EQ(Calendar().GetDay(), EDay::Day1);
    OpenTheWindow();
    for (const DailyRewardItem* item : Window().Days()) {
        if (item->Day() != EDay::Day1) {
            EXPECT_FALSE(item->IsOpened()) << "a new round shows every later day as still to come";
        }
    }
}

TEST_F(DailyRewardsRunTest, ADayLeftOpenForAWholeDayStartsTheCalendarAgainAtDayOne) {
    StartUnlocked();
    TakeTheDay();
    ComeBackAt(1);
    TakeTheDay();
    EXPECT_EQ(Calendar().GetDay(), EDay::Day3);

    // Day 3 opens after midnight and is left: the day after it the calendar begins again, due at once.
    ComeBackAt(1);
    ASSERT_TRUE(Calendar().TryDayOpened(EDay::Day3));
    ComeBackAt(2, 2);
    EXPECT_TRUE(Calendar().TryDayOpened(EDay::Day1));
    EXPECT_LE(Calendar().GetLastTime(), 0);
    EXPECT_TRUE(Home("DailyRewards").IsActiveSelf());

    // Day 1 taken, then the game stays closed for days: back to day 1.
    TakeTheDay();
    ComeBackAt(9, 3);
    EXPECT_TRUE(Calendar().TryDayOpened(EDay::Day1));
}

TEST_F(DailyRewardsRunTest, ARewardWhoseIconsAreCutShortOrWhoseGameIsKilledIsPaidExactlyOnce) {
    StartUnlocked();
    // Cut short: the menu ends every flight at once.
    OpenTheWindow();
    int coins = Coins();
    int paid = CoinsIn(Window().CurrentDay()->Rewards());
    ClickOn(Window().ClaimButton().Object());
    Get<FXDroppableItemManager>().ForceComplete();
    Step();
    EXPECT_EQ(Coins(), coins + paid);
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + paid);
    ClaimFlightErrors();

    // Killed while the icons fly: the save holds the claim and what it owes, and the next start pays it once.
    ComeBackAt(1);
    OpenTheWindow();
    coins = Coins();
    paid = CoinsIn(Window().CurrentDay()->Rewards());
    ClickOn(Window().ClaimButton().Object());
    Step(2);
    ASSERT_LT(Coins(), coins + paid) << "the coins were paid before they landed";
    KillAndStartAfter(60);
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + paid);
    EXPECT_EQ(Calendar().GetDay(), EDay::Day3);
    EXPECT_FALSE(Calendar().IsOpen());
    RestartAfter(60);
    EXPECT_EQ(Coins(), coins + paid) << "paid once, also across a further restart";
    ClaimFlightErrors();
}

TEST_F(DailyRewardsRunTest, OnAClockThatIsNotTrustedNothingIsOfferedOrGranted) {
    StartUnlocked();
    TakeTheDay();
    const int coins = Coins();
    const double closedAt = Get<NetworkTimeManager>().GetTotalSeconds() - NtpTime::SecondsFrom1990To1970;

    // A day later by the device's clock, with the server out of reach.
    Restart();
    const auto tomorrow = static_cast<std::int64_t>((closedAt + 2 * DailyRewardsManager::OneDay) * 1000);
    Engine::Runtime::Get<Engine::Clock>().SetWallClock(tomorrow);
    Testing::LocalBackend::Disconnect();
    LoadProject();
    SettleInTheMenu();
    StepSeconds(DailyRewardsManager::CheckSeconds * 2);
    ASSERT_FALSE(Get<NetworkTimeManager>().IsTrustedTime());
    EXPECT_FALSE(Calendar().IsUnlocked());
    EXPECT_FALSE(Home("DailyRewards").IsActiveSelf());
    EXPECT_EQ(Calendar().GetDay(), EDay::Day2);
    EXPECT_FALSE(Calendar().IsOpen()) << "no day opens on the device's clock";

    Get<CheatSystem>().TryCheatAction(std::string(DailyRewardsWindow::CheatId), 0, "Get Chest");
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Calendar().GetDay(), EDay::Day2);
}

TEST_F(DailyRewardsRunTest, ACalendarWhoseClockIsLostWithTheServerIsLockedUntilTheClockIsBack) {
    StartUnlocked();
    ASSERT_TRUE(Home("DailyRewards").IsActiveSelf());
    const int coins = Coins();

    // Back from the background with the server out of reach, the clock is the device's own.
    Testing::LocalBackend::Disconnect();
    PauseAndResume();
    StepSeconds(DailyRewardsManager::CheckSeconds + 1);
    ASSERT_FALSE(Get<NetworkTimeManager>().IsTrustedTime());
    EXPECT_FALSE(Calendar().IsUnlocked());
    EXPECT_FALSE(Home("DailyRewards").IsActiveSelf()) << "its window would tell the player to come back tomorrow";

    // The server back, the day that was due is offered again and paid once.
    Backend.Connect();
    PauseAndResume();
    StepSeconds(3);
    ASSERT_TRUE(Home("DailyRewards").IsActiveSelf());
    EXPECT_TRUE(Calendar().TryDayOpened(EDay::Day1));
    const int paid = TakeTheDay();
    EXPECT_EQ(Coins(), coins + paid);
}

TEST_F(DailyRewardsRunTest, BelowItsLevelTheCalendarIsLockedAndTheFirstDueRewardIsPointedOutOnce) {
    PointsAtTheDailyRewards = true;
    Start();
    Save().SetCurrentLevel(UnlockedLevel - 1);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    EXPECT_FALSE(Calendar().IsUnlocked());
    EXPECT_FALSE(Home("DailyRewards").IsActiveSelf());

    Save().SetCurrentLevel(UnlockedLevel);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    EXPECT_TRUE(Home("DailyRewards").IsActiveSelf());
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<MenuTutorialWindow>(); }, 5));
    EXPECT_EQ(Get<WindowManager>().GetWindow<MenuTutorialWindow>().GetTutorialWindowParams()->IdTutorial,
              HSDailyRewardButtonTutorial());
    StepSeconds(1);
    ForEachShapeAndLanguage("daily_rewards_hint", [](int width, int height) {
        const Rect note =
            RectTransform::Of(*Get<WindowManager>().GetWindow<MenuTutorialWindow>().Object().Find("Content"))
                .GetScreenRect();
        EXPECT_GE(note.Min.X, 0);
        EXPECT_GE(note.Min.Y, 0);
        EXPECT_LE(note.Max.X, width);
        EXPECT_LE(note.Max.Y, height) << "the hint's note stands on the screen";
    });
    // Answered by the hint's own tap on the button.
    PressBack();
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 3));
    EXPECT_TRUE(Save().GetIsTutorialAlreadyVisible(HSDailyRewardButtonTutorial()));
    Get<MenuWindowManager>().Hide(Window());
    RestartAfter(60);
    StepSeconds(2);
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<MenuTutorialWindow>()) << "once a save";
}

TEST_F(DailyRewardsRunTest, DaysTurnAtMidnightOfTheZonesWholeHoursWhateverItsDaylightSaving) {
    StartUnlocked();
    // India, but with an hour of daylight saving on the clock: days turn at 00:00 of UTC plus five hours.
    Engine::Runtime::Get<Engine::Clock>().SetZoneOffset(390, 330);
    TakeTheDay();
    const DateTime boundary = DateTime::FromUnixSeconds(static_cast<int64_t>(Calendar().GetSettings().NextDay));
    EXPECT_EQ(boundary.TimeOfDay(), TimeSpan()) << "the next day opens at midnight of the day clock";
    EXPECT_EQ(boundary.AddHours(-5).Hour(), 19) << "which is 19:00 UTC";

    // The server's clock starts at 08:00 UTC; an hour before the boundary nothing opens, and just after it the day
    // opens at the next check.
    Get<DevModeManager>().DevModeFlag = true;
    ASSERT_LT(Get<NetworkTimeManager>().GetUTCDateTime().Hour(), 9);
    Save().SetDevTimeOffset(10);
    StepSeconds(DailyRewardsManager::CheckSeconds + 1);
    EXPECT_FALSE(Calendar().IsOpen());
    Save().SetDevTimeOffset(11);
    StepSeconds(DailyRewardsManager::CheckSeconds + 0.5);
    EXPECT_TRUE(Calendar().TryDayOpened(EDay::Day2));
    Save().SetDevTimeOffset(0);
    Get<DevModeManager>().DevModeFlag = false;
}

/// The window, in each shape of screen and each language, stands whole on the screen: due, on the seventh day under
/// its salute, and taken.
TEST_F(DailyRewardsRunTest, TheWindowFitsEveryScreenInEachLanguage) {
    StartUnlocked();
    const auto fits = [](int width, int height) {
        const Rect panel = RectTransform::Of(Window().Object()).GetScreenRect();
        EXPECT_GE(panel.Min.X, 0);
        EXPECT_GE(panel.Min.Y, 0);
        EXPECT_LE(panel.Max.X, width);
        EXPECT_LE(panel.Max.Y, height);
    };
    OpenTheWindow();
    ForEachShapeAndLanguage("daily_rewards_due", fits, [](ELanguage) { Window().Localize(); });
    TakeTheDay();
    ClickOn(Home("DailyRewards"));
    StepSeconds(1);
    ForEachShapeAndLanguage("daily_rewards_taken", fits, [](ELanguage) { Window().Localize(); });
    Get<MenuWindowManager>().Hide(Window());

    // The seventh day, due since this midnight.
    DailyRewardsSettings seventh = Calendar().GetSettings();
    seventh.CurrentDay = EDay::Day7;
    seventh.State = EDailyRewardsState::Open;
    seventh.NextDay -= DailyRewardsManager::OneDay;
    Save().SetDailyRewardsSettings(seventh);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    OpenTheWindow();
    ForEachShapeAndLanguage("daily_rewards_seventh", fits, [](ELanguage) { Window().Localize(); });

    // In Russian the times of infinite lives are written in its own units, not in the English ones.
    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    Window().Localize();
    const auto& localization = Get<LocalizationSystem>();
    int times = 0;
    for (const DailyRewardItem* item : Window().Days()) {
        for (size_t index = 0; index < item->Rewards().size() && index < item->Slots().size(); ++index) {
            if (item->Rewards()[index].ItemType == ChestSetItemType::LifeInfinity) {
                const TimeSpan time = TimeSpan::FromMinutes(item->Rewards()[index].Count);
                EXPECT_EQ(item->Slots()[index].CountValue->GetText(),
                          FormatHelper::FormatGenericCountDown(localization, time, true));
                ++times;
            }
        }
    }
    EXPECT_GT(times, 0) << "the week gives infinite lives";
    Get<LocalizationSystem>().SelectAsset(ELanguage::EN);
    Get<MenuWindowManager>().Hide(Window());
    StepSeconds(1);
    ForEachShapeAndLanguage("home_daily_rewards");
}

}  // namespace

}  // namespace Game
