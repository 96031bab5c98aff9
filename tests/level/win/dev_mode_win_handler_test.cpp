/*
 * Sends the developer's Win command and checks that it completes the event and task goals, makes
 * up the missing events and leaves the count goal to be played.
 */
#include "level/win/dev_mode_win_handler.h"

#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_manager.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

class DevModeWinHandlerTest : public Fakes::GoalLevelTest {};

TEST_F(DevModeWinHandlerTest, TheDevelopersWinFinishesTheTaskAndEventGoalsAsPlayWould) {
    StartLevel({"type=event\nevent=bell\ncount=4", "type=task\nguids=logs,rocks", "type=count\nresource=Wood\ncount=1"},
               {"logs", "rocks"});
    // Recording starts before the first bell, so the 4 expected below are that one and three made
    // up.
    const auto& events = Record<GoalEventSignal>();
    Bus().Fire(GoalEventSignal{"bell"});
    // The command arrives before play has begun, yet the state must end as Gameplay.
    Get<GameManager>().ChangeState(GameState::PreGameplay);

    Bus().Fire(DevModeCommandSignal{ECommand::Win});
    Bus().Fire(DevModeCommandSignal{ECommand::Win});
    Step(60);

    // One event had come already; the rest are made up, once however often the command came.
    EXPECT_EQ(events.size(), 4);
    ASSERT_EQ(Get<GoalManager>().GetCurrentGoals().size(), 1);
    EXPECT_EQ(Get<GoalManager>().GetCurrentGoals()[0]->GetId(), "");
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay);
}

}  // namespace
}  // namespace Game
