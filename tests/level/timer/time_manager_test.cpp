/*
 * Plays levels with a chosen time and checks the countdown, its star thresholds, the timeout and
 * the ways in which time is added or priced. Play delivers a settings record, loads the level
 * scope and enters Gameplay; StepFrames then moves the clock by a known amount. The clock stands
 * while the game is paused or the timer is stopped, and the level times out once it is a full
 * second below zero. Steps of 0.25 seconds are exact in binary, so their sums can be compared
 * without rounding.
 */
#include "level/timer/time_manager.h"

#include "core/context/configs.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scenes.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/pickups/level_time_booster_manager.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "level/states/game_pause_manager.h"
#include "level/timer/increase_level_time_handler.h"
#include "level/timer/time_settings.h"
#include "level/timer/time_signals.h"
#include "level/timer/timeout_handler.h"
#include "level/timer/timer_sounds.h"
#include "map/resources/i_resource_manager.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/fail_window.h"

namespace Game {
namespace {

using namespace testing;

/// A level scene of the real level scope, played from its first frame.
struct TimeManagerTest : Testing::GameTest {
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    // Looked up on each call and not kept, because Play loads the level scene anew and a stored
    // reference could outlive its timer.
    static TimeManager& Timer() { return Get<TimeManager>(); }
    static GameManager& States() { return Get<GameManager>(); }

    /// Delivers the level's record, as the menu does before the level loads, and plays the level.
    void Play(std::vector<int> fullTime, int challengeTime = 0) {
        LevelSettings settings;
        // Taken from the save, so that the record matches the level asked for; a mismatch would be
        // logged as an error.
        settings.Level = Storage().GetCurrentLevel();
        settings.FullTime = std::move(fullTime);
        settings.ChallengeTime = challengeTime;
        LevelSettingsManager& manager = Get<LevelSettingsManager>();
        manager.UpdateLevelSettings();
        manager.OnLevelSettingsLoaded(&settings);
        // Loaded after the record is in place, since the level's timer takes its full time from
        // it.
        Scenes::Load("level", Asset<Template>("scopes/level"));
        States().ChangeState(GameState::Gameplay);
        Get<GamePauseManager>().SetGamePaused(false);
    }

    /// Frames of exactly that length, so that the time lands where the test says.
    void StepFrames(int frames, double seconds) {
        for (int frame = 0; frame < frames; ++frame) {
            StepOneFrameOf(seconds);
        }
    }
};

TEST_F(TimeManagerTest, TheThresholdsFollowTheFullTime) {
    Play({20});
    // With 20 seconds the star is lost at 19 left, 1 second into play. With 120 it is lost at 31
    // left, after 89 seconds.
    EXPECT_FLOAT_EQ(Timer().GetGoldRelativePosition(), 1 - 19.0f / 20);
    EXPECT_EQ(Timer().GetRestTimeToStar(), 1);

    Play({120});
    EXPECT_FLOAT_EQ(Timer().GetGoldRelativePosition(), 1 - 31.0f / 120);
    EXPECT_EQ(Timer().GetRestTimeToStar(), 89);
}

TEST_F(TimeManagerTest, CountsDownThroughTheThresholdsAndTimesOutOneSecondPastZero) {
    Play({20});
    const auto& gold = Record<GoldTimeoutSignal>();
    const auto& thirty = Record<ThirtySecondTimeoutSignal>();
    const auto& timeouts = Record<TimeoutSignal>();

    // 6 * 0.25 = 1.5 seconds leave 18.5, just under the gold mark of 19.
    StepFrames(6, 0.25);
    EXPECT_THAT(gold, SizeIs(1));
    EXPECT_FALSE(Timer().IsStar());
    EXPECT_EQ(Timer().GetStars(), 2);

    // Another 4 seconds leave 14.5, which passes the next mark and starts the warning sound.
    StepFrames(16, 0.25);
    EXPECT_THAT(thirty, SizeIs(1));
    EXPECT_EQ(Timer().GetStars(), 1);
    EXPECT_TRUE(Get<TimerSounds>().IsWarningPlaying());
    // The pause silences the warning at once and the end of the pause brings it back, with no
    // frame in between.
    Get<GamePauseManager>().SetGamePaused(true);
    EXPECT_FALSE(Get<TimerSounds>().IsWarningPlaying());
    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_TRUE(Get<TimerSounds>().IsWarningPlaying());

    // From 14.5 s down to 0, and the second below zero.
    StepFrames(58, 0.25);
    EXPECT_THAT(timeouts, IsEmpty());
    EXPECT_EQ(Timer().GetRestTime(), 0);
    // These four frames take the clock from 0 to -1, where the timeout fires; GetRestTime does not
    // show the time below zero.
    StepFrames(4, 0.25);
    EXPECT_THAT(timeouts, SizeIs(1));
    EXPECT_FALSE(Get<TimerSounds>().IsWarningPlaying());

    StepFrames(8, 0.25);
    EXPECT_THAT(timeouts, SizeIs(1));
    // 1.5 + 4 + 14.5 + 1 = 21. The 2 seconds stepped after the timeout are not counted, and no
    // second timeout follows.
    EXPECT_DOUBLE_EQ(Timer().GetLevelRealTime(), 21);
}

TEST_F(TimeManagerTest, CountsOnlyInPlayUnpausedAndUnstopped) {
    Play({60});

    // One second passes paused and one stopped, and neither is taken off. The pause is lifted
    // before the stop, so each is tested alone.
    Get<GamePauseManager>().SetGamePaused(true);
    StepFrames(4, 0.25);
    Get<GamePauseManager>().SetGamePaused(false);
    Bus().Fire(LevelTimerStopSignal{true});
    StepFrames(4, 0.25);
    EXPECT_EQ(Timer().GetRestTime(), 60);

    Bus().Fire(LevelTimerStopSignal{false});
    StepFrames(4, 0.25);
    EXPECT_EQ(Timer().GetRestTime(), 59);
}

TEST_F(TimeManagerTest, AddedTimeWinsTheStarBack) {
    Play({120});
    const auto& restored = Record<GoldTimeRestoreSignal>();
    // 25 is below the mark of 31 for a level of 120 seconds, so the next frame loses the star.
    Timer().SetTime(25);
    StepFrames(1, 0.25);
    ASSERT_FALSE(Timer().IsStar());

    // 24.75 + 40 = 64.75 lies above the mark again, which restores the star. The user time grows
    // from 120 to 160.
    Timer().IncreaseTime(40);

    EXPECT_THAT(restored, SizeIs(1));
    EXPECT_TRUE(Timer().IsStar());
    EXPECT_EQ(Timer().GetUserTime(), 160);
}

TEST_F(TimeManagerTest, ATimedOutLevelRestsUntilTimeIsAdded) {
    Play({60});
    const auto& timeouts = Record<TimeoutSignal>();
    const auto& bronze = Record<BronzeTimeRestoreSignal>();
    // Two seconds are stepped, but the clock rests at -1 after the timeout.
    Timer().SetTime(0);
    StepFrames(8, 0.25);
    ASSERT_THAT(timeouts, SizeIs(1));
    // The time comes once the fail window has gone, as after a purchase.
    Get<GameWindowManager>().Hide<FailWindow>();

    // The time is added to -1: -1 + 10 = 9, and one second of play leaves 8. Had the clock run on
    // after the timeout, the result would be 7.
    Timer().IncreaseTime(10);
    StepFrames(4, 0.25);

    EXPECT_THAT(bronze, SizeIs(1));
    EXPECT_EQ(Timer().GetRestTime(), 8);
}

TEST_F(TimeManagerTest, LongLevelsHaveNoCountdown) {
    // Above 5000 both getters report 9999 in place of the real time.
    Play({6000});
    StepFrames(4, 0.25);
    EXPECT_EQ(Timer().GetRestTime(), 9999);
    EXPECT_EQ(Timer().GetRestTimeWithResources(), 9999);

    // Exactly 5000 does not count down either, but it is reported as it is.
    Storage().SetCurrentLevel(1);
    // Played as another level, because a restart of level 0 could keep the larger time of the
    // attempt before.
    Play({5000});
    StepFrames(4, 0.25);
    EXPECT_EQ(Timer().GetRestTime(), 5000);
}

TEST_F(TimeManagerTest, ARestartKeepsTheLargerTimeOfAnEarlierAttempt) {
    Play({90, 150});
    ASSERT_FLOAT_EQ(Timer().GetFullTime(), 150);

    // The assistance has dropped meanwhile.
    Storage().SetLevelDifficultyData(0, LevelDifficultyData{0, {}});
    // The second attempt would get less help, but the time must not shrink between attempts at the
    // same level. The 150 also remains in the save as the last level time.
    Play({90, 150});

    EXPECT_FLOAT_EQ(Timer().GetFullTime(), 150);
    EXPECT_EQ(Storage().GetLastLeveltimeSettings().Time, 150);
}

TEST_F(TimeManagerTest, ChallengeLevelsTakeTheirOwnTimeByTheirSerialNumber) {
    struct Case {
        int SerialNumber;
        int ChallengeTime;
        float FullTime;
    };
    Storage().SetTypeLevel(ELevelType::Random);
    const std::string version = Configs::Get().Version.MajorVersion();
    int serialNumber = 0;
    // The third challenge gets a tenth more, 100 to 110, and the tenth gets 2.5 percent less, 200
    // to 195; the fifth and twelfth keep their time. Each row's time replaces the one before even
    // where it is smaller.
    for (const Case& row : {Case{3, 100, 110}, Case{5, 100, 100}, Case{10, 200, 195}, Case{12, 100, 100}}) {
        // The save's serial number is raised step by step, and the counter lives outside the outer
        // loop. The rows must therefore stay in ascending order.
        for (; serialNumber < row.SerialNumber; ++serialNumber) {
            Storage().IncreaseChallengeLevelSerialNumber(version);
        }
        Play({60}, row.ChallengeTime);
        EXPECT_NEAR(Timer().GetFullTime(), row.FullTime, 1e-3) << row.SerialNumber;
    }
    EXPECT_TRUE(HasLogged("ChallengeManager: ChallengeTime set by default"));
}

TEST_F(TimeManagerTest, AChallengeWithoutATimeOfItsOwnTakesTheListedOneOrElseTheLevelsOwn) {
    Storage().SetTypeLevel(ELevelType::Random);
    const auto playAsChallenge = [this](int level, int challengeTime) {
        // Both numbers are set: Play writes the current level into the record, while a random
        // level is asked for by the random number. If they differed, the records would not match.
        Storage().SetCurrentLevel(level);
        Storage().SetRandomLevel(level);
        Play({300}, challengeTime);
        return Timer().GetFullTime();
    };
    const int listed = States().GetChallengeSettings().ChallengeLevelTime.at(5);
    // With no time in the record, the listed one is used, and it gives the same result as a record
    // that names it.
    EXPECT_EQ(playAsChallenge(5, 0), playAsChallenge(5, listed));
    EXPECT_LT(playAsChallenge(5, 0), 300);
    // A level beyond the list would have no time at all, and lose at its start.
    EXPECT_EQ(playAsChallenge(40, 0), 300);
    // The message counts levels from 1, so level 40 of the save appears as 41.
    EXPECT_TRUE(HasLogged("ChallengeManager: Level 41 has no challenge time and keeps its own"));
}

TEST_F(TimeManagerTest, ResourcesInStockArePricedInSeconds) {
    Play({60});

    // One piece is worth one second here: 60 + 3 + 2 = 65.
    EXPECT_EQ(Timer().GetRestTimeWithResources({{3, EResourceType::Wood}, {2, EResourceType::Food}}), 65);
    // Without an argument it prices what the level has in stock.
    IResourceManager& stock = Get<IResourceManager>();
    // Empties the stock first, so that the 3 Wood pushed next are all there is to price.
    stock.Pop(stock.GetStack());
    stock.Push({{3, EResourceType::Wood}});
    EXPECT_EQ(Timer().GetRestTimeWithResources(), 63);
    // The restore time is a share of the full time: 1 second out of 60.
    EXPECT_FLOAT_EQ(Timer().GetPredictionRestoreTime(EResourceType::Wood), 1.0f / 60);
}

TEST_F(TimeManagerTest, RandomPlatformsStopAtTheirShareOfTheFullTime) {
    for (const int fullTime : {120, 125}) {
        Play({fullTime});
        // Play starts the emitted time from zero again, so the second round is not burdened by the
        // first.
        EXPECT_FALSE(Timer().IsEmitTimeLimitReached(false));
        // 19 seconds reach the limit asked for with false but not the one with true, which takes
        // 20. The result is the same for 120 and 125.
        Timer().IncreaseEmittedTime(19);
        EXPECT_TRUE(Timer().IsEmitTimeLimitReached(false));
        EXPECT_FALSE(Timer().IsEmitTimeLimitReached(true)) << fullTime;
        Timer().IncreaseEmittedTime(1);
        EXPECT_TRUE(Timer().IsEmitTimeLimitReached(true)) << fullTime;
    }
}

TEST_F(TimeManagerTest, ExtraTimeComesInOverAHundredFramesAndReturnsALostLevelToPlay) {
    Play({60});
    Timer().SetTime(0);
    // Two seconds cover the one below zero that the timeout needs, and the first try is counted.
    StepFrames(8, 0.25);
    EXPECT_EQ(Get<TimeoutHandler>().GetTryCount(), 1);
    Get<GameWindowManager>().Hide<FailWindow>();
    States().ChangeState(GameState::GameOver);

    // The flag true asks for the return to play. The switch waits until the time is in, so
    // halfway, after 50 frames, the state is still GameOver.
    Bus().Fire(IncreaseLevelTimeSignal{20, true});
    Step(50);
    EXPECT_EQ(States().GetCurrentState(), GameState::GameOver);
    Step(50);

    EXPECT_EQ(States().GetCurrentState(), GameState::Gameplay);
    // The clock rested at -1, so 20 more seconds bring it to 19; the tolerance leaves room for a
    // little play.
    EXPECT_NEAR(Timer().GetRestTime(), 19, 1);
    Timer().SetTime(0);
    StepFrames(8, 0.25);
    EXPECT_EQ(Get<TimeoutHandler>().GetTryCount(), 2);
}

TEST_F(TimeManagerTest, ExtraTimeSparklesAtTheTimeBarsFillPointWhileItComesIn) {
    Play({60});
    // 6 of 60 seconds leave the bar nearly empty, so the 54 added next move its fill point a long
    // way.
    Timer().SetTime(6);
    FXPlayer& effects = Get<FXPlayer>();
    // No other effect may be playing, or the front of the list below might not be the sparkle.
    ASSERT_THAT(effects.GetPlayables(), IsEmpty());

    Bus().Fire(IncreaseLevelTimeSignal{54, false});
    Step(2);
    ASSERT_THAT(effects.GetPlayables(), SizeIs(1));
    const FXPlayable& effect = *effects.GetPlayables().front();
    const float start = effect.Object().GetPosition().X;
    Step(60);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_GT(effect.Object().GetPosition().X, start + 1) << "it rides the fill as the bar grows";

    // By now well over a hundred frames have passed, so the time is in and the effect has to be
    // gone from the list.
    Step(150);
    EXPECT_GT(Timer().GetRestTime(), 50) << "the play went on for a few seconds meanwhile";
    EXPECT_THAT(effects.GetPlayables(), IsEmpty()) << "its sparks end once the time is in";
}

TEST_F(TimeManagerTest, ExtraTimeAndFlyingClocksEndWithTheLevel) {
    Play({60});
    Bus().Fire(IncreaseLevelTimeSignal{20, false});
    Get<LevelTimeBoosterManager>().PushBoosterTime({0, 0, 0}, 5);
    // Ten frames leave both the extra time and the clocks still under way when the scene is
    // replaced.
    Step(10);

    Scenes::Load("empty", Asset<Template>("scopes/level"));
    // Long enough for both to have finished in the old scene; anything that still ran and reached
    // for the old level would show up as an error.
    Step(100);

    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TimeManagerTest, ADeveloperCanEndTheTime) {
    Play({60});
    const auto& timeouts = Record<TimeoutSignal>();

    Bus().Fire(DevModeCommandSignal{ECommand::Lost, {}});
    // Two seconds, because the command ends the time but the timeout still needs the second below
    // zero.
    StepFrames(8, 0.25);

    EXPECT_THAT(timeouts, SizeIs(1));
}

TEST_F(TimeManagerTest, ATimePickUpAddsASecondAsEachClockArrives) {
    Play({60});
    // With the countdown stopped, the rest time can change only through arriving clocks.
    Bus().Fire(LevelTimerStopSignal{true});
    LevelTimeBoosterManager& pickUps = Get<LevelTimeBoosterManager>();

    pickUps.PushBoosterTime({2, 3, 0}, 4);
    // The whole amount is booked as platform time at once, before a clock has arrived.
    EXPECT_EQ(Timer().GetPlatformTime(), 4);
    // The first clock arrives half a second later, and the next one an eighth after it.
    StepFrames(28, 1.0 / 60);
    EXPECT_EQ(Timer().GetRestTime(), 60);
    // 28 frames are 0.47 seconds, too early for the first clock at 0.5. Now 34 frames are 0.57
    // seconds, before the second at 0.625.
    StepFrames(6, 1.0 / 60);
    EXPECT_EQ(Timer().GetRestTime(), 61);
    // The fourth clock is due at 0.5 + 3 * 0.125 = 0.875 seconds, and 64 frames reach 1.07.
    StepFrames(30, 1.0 / 60);
    EXPECT_EQ(Timer().GetRestTime(), 64);

    // A pick-up of zero seconds sends no clock that adds time, even after a full second.
    pickUps.PushBoosterTime({2, 3, 0}, 0);
    StepFrames(60, 1.0 / 60);
    EXPECT_EQ(Timer().GetRestTime(), 64);
}

}  // namespace
}  // namespace Game
