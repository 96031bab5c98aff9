/*
 * Plays a one-event level to its win and checks what is left in the save, the game state and the
 * recorded signals. WinLevel prepares the storage, starts the level, fires the event that
 * completes the goal and steps until the win has run its course. Recording has to begin before
 * that call, or the win's own signals would be missed. The choice of achievements works on plain
 * facts, so it is tested without a level.
 */
#include "level/win/all_goals_completed_handler.h"

#include "engine/container/signal_bus.h"
#include "level/goals/goal_signals.h"
#include "level/records/level_completed_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;
using Achievement = EAchievementEventType;
using Facts = AllGoalsCompletedHandler::WinFacts;

class AllGoalsCompletedHandlerTest : public Fakes::GoalLevelTest {
protected:
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static GameState State() { return Get<GameManager>().GetCurrentState(); }

    // The same number goes into the current level, the strike level and Settings, so they agree
    // whichever type is won. All of it is written before StartLevel, and one bell is enough
    // because the goal's count is 1.
    void WinLevel(ELevelType type, int level) {
        Storage().SetTypeLevel(type);
        Storage().SetCurrentLevel(level);
        Storage().SetStrikeLevel(level);
        Settings.Level = level;
        StartLevel({"type=event\nevent=bell\ncount=1"});
        Bus().Fire(GoalEventSignal{"bell"});
        Step(120);
    }
};

TEST_F(AllGoalsCompletedHandlerTest, AWonLevelIsRecordedAndThePlayerMovesOnOnce) {
    const auto& progress = Record<LevelProgressSignal>();
    const auto& achievements = Record<AchievementEventSignal>();
    // Set ahead of WinLevel so that the win sees it; with -1 the win is counted among the low
    // difficulty levels below.
    Settings.Hard = -1;
    WinLevel(ELevelType::Current, 4);

    EXPECT_EQ(State(), GameState::Victory);
    EXPECT_EQ(Storage().GetCurrentLevel(), 5);
    EXPECT_TRUE(Get<LevelCompletedManager>().IsLevelGetHardGem(4));
    EXPECT_EQ(Storage().GetLowDifficultyLevelsCount(), 1);
    ASSERT_EQ(progress.size(), 1);
    // The progress signal carries the level moved on to, 5, while the achievement's parameter is
    // the level just won, 4.
    EXPECT_EQ(progress[0].LevelNumber, 5);
    ASSERT_THAT(achievements, SizeIs(1));
    EXPECT_THAT(achievements[0].Param, ElementsAre("4"));

    // A goal that completes again, back in play, must not win the level a second time.
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Bus().Fire(AllGoalsCompletedSignal{});
    Step(120);
    EXPECT_EQ(Storage().GetCurrentLevel(), 5);
    EXPECT_EQ(progress.size(), 1);
}

TEST_F(AllGoalsCompletedHandlerTest, AStrikeFiveWinNeitherRecordsNorAdvances) {
    WinLevel(ELevelType::Strike5, 3);
    EXPECT_EQ(State(), GameState::Victory);
    EXPECT_EQ(Storage().GetCurrentLevel(), 3);
    EXPECT_FALSE(Get<LevelCompletedManager>().IsLevelGetHardGem(3));
}

TEST_F(AllGoalsCompletedHandlerTest, NoWinOutsidePlay) {
    StartLevel({"type=event\nevent=bell\ncount=1"});
    // Play is over before the bell completes the goal, so a win must not replace GameOver.
    Get<GameManager>().ChangeState(GameState::GameOver);
    Bus().Fire(GoalEventSignal{"bell"});
    Step(120);
    EXPECT_EQ(State(), GameState::GameOver);
}

// Keeps just the event types, so that whole lists can be compared, order included.
std::vector<Achievement> Chosen(const Facts& facts) {
    std::vector<Achievement> types;
    for (const AchievementEventSignal& signal : AllGoalsCompletedHandler::ChooseAchievements(facts)) {
        types.push_back(signal.EventType);
    }
    return types;
}

TEST(WinAchievementsTest, FollowTheRestTimeTheLevelAndItsHardness) {
    struct Case {
        Facts Win;
        std::vector<Achievement> Expected;
    };
    // Levels 10 and 11 both took 150 - 130 = 20 seconds, yet only 11 earns
    // LevelPassedFor30Seconds. Without a countdown, 9999 - 9999 = 0 would look like a very fast
    // win, which HasCountdown = false rules out. Hard 1 and 2 pick different achievements, and the
    // Random level adds the challenge one at the end.
    for (const Case& test : {
             Case{{.Level = 10, .RestTime = 130, .FullTime = 150}, {Achievement::LevelComplete}},
             Case{{.Level = 11, .RestTime = 130, .FullTime = 150},
                  {Achievement::LevelPassedFor30Seconds, Achievement::LevelComplete}},
             // Without a countdown the rest time says nothing of how fast the level was won.
             Case{{.Level = 11, .RestTime = 9999, .FullTime = 9999, .HasCountdown = false},
                  {Achievement::LevelComplete}},
             Case{
                 {.Level = 3, .Hard = 1, .RestTime = 1, .FullTime = 150},
                 {Achievement::OneSecondRestLevelComplete, Achievement::LevelComplete, Achievement::HardLevelComplete}},
             Case{{.Level = 3, .Hard = 2, .Type = ELevelType::Random, .RestTime = 50, .FullTime = 150},
                  {Achievement::LevelComplete, Achievement::SuperHardLevelComplete,
                   Achievement::ChallengeLevelComplete}},
         }) {
        EXPECT_EQ(Chosen(test.Win), test.Expected) << test.Win.Level;
    }
    EXPECT_THAT(AllGoalsCompletedHandler::ChooseAchievements({.Level = 7, .RestTime = 100, .FullTime = 150})[0].Param,
                ElementsAre("7"));
}

}  // namespace
}  // namespace Game
