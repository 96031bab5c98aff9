/*
 * Steps a level with one task goal through time and checks when, and in which order, its objects
 * are highlighted. The objects share the Highlighted list and add themselves to it, so order and
 * number can be read from there.
 */
#include "level/win/goal_highlight_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_pause_manager.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

class GoalHighlightHandlerTest : public Fakes::GoalLevelTest {
protected:
    std::vector<const Fakes::GoalObject*> Highlighted;

    void StartWithObjectsAt(std::vector<float> xs) {
        // The objects share one tag, which makes them all targets of the single goal. They are
        // placed after StartLevel, once they exist.
        std::vector<std::string> tags(xs.size(), "logs");
        StartLevel({"type=task\nguids=logs"}, tags);
        for (size_t i = 0; i < xs.size(); ++i) {
            ObjectTagged(i).Object().SetPosition({xs[i], 0, 0});
            ObjectTagged(i).Highlighted = &Highlighted;
        }
    }
};

TEST_F(GoalHighlightHandlerTest, TheGoalsObjectsBlinkFromLeftToRightThreeSecondsInAndThenEveryPeriod) {
    StartWithObjectsAt({4, -2, 1});
    StepSeconds(2.8);
    EXPECT_THAT(Highlighted, IsEmpty());

    StepSeconds(0.5);
    // Sorted by X, the positions -2, 1, 4 belong to the objects 1, 2, 0.
    EXPECT_THAT(Highlighted, ElementsAre(&ObjectTagged(1), &ObjectTagged(2), &ObjectTagged(0)));

    // Paused play does not count towards the next.
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(30);
    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_EQ(Highlighted.size(), 3);
    // 2.8 + 0.5 + 25.5 = 28.8 seconds of play bring the second round of three.
    StepSeconds(25.5);
    EXPECT_EQ(Highlighted.size(), 6);
}

TEST_F(GoalHighlightHandlerTest, AGoalEventOnATargetStopsTheRunningHighlight) {
    StartWithObjectsAt({1, 2, 3});
    // Just past three seconds one object has blinked and two are still to come, so there is a run
    // to stop.
    StepSeconds(3.03);
    ASSERT_THAT(Highlighted, SizeIs(1));

    // The event's id has nothing to do with the goal; its target, one of the goal's objects, is
    // what ends the run.
    Bus().Fire(GoalEventSignal{"other", &ObjectTagged(2)});
    StepSeconds(1);
    EXPECT_THAT(Highlighted, SizeIs(1));
}

}  // namespace
}  // namespace Game
