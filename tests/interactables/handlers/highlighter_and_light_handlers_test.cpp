/*
 * Checks two handlers that sit side by side in each object: one highlights an object left alone
 * for long enough, the other passes on whether the object stands in the light. The highlight is
 * driven by time through StepSeconds and read from a counter on the controller. The light is
 * driven by the level's light signal and read from the object's own bus.
 */
#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "interactables/framework/handlers/highlighter_handler.h"
#include "interactables/framework/handlers/light_handler.h"
#include "interactables/framework/object_signals.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/view/view_signals.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

class HighlighterAndLightHandlersTest : public HandlerTest {
protected:
    FakeController& AddHighlighted(int wayPoint) {
        return AddObject(wayPoint, [](DiContainer& container, SceneObject& /*object*/) {
            container.Bind<HighlighterHandler>();
            container.Bind<LightHandler>();
        });
    }
};

TEST_F(HighlighterAndLightHandlersTest, AnIdleObjectHighlightsItselfAfterItsQuietTimeWhichAnyChangeRestarts) {
    FakeController& object = AddHighlighted(3);
    StepSeconds(25);
    BusOf(object).Fire(StateChangedSignal{});
    // In all 40 seconds have gone by, but only 15 since the change of state, so no highlight is
    // due.
    StepSeconds(15);
    EXPECT_EQ(object.Highlights, 0);

    // Now 31 seconds have passed since the change, which is enough for the first highlight.
    StepSeconds(16);
    EXPECT_EQ(object.Highlights, 1);
    StepSeconds(8);
    EXPECT_EQ(object.Highlights, 1);
    // The quiet time starts over after a highlight: 8 more seconds weren't enough, but together
    // with these 22 they bring the second.
    StepSeconds(22);
    EXPECT_EQ(object.Highlights, 2);
}

TEST_F(HighlighterAndLightHandlersTest, NoHighlightWhileTheObjectIsBusyUnusableOrPausedOrItsHighlightIsOff) {
    const std::function<void(FakeController&)> blockers[] = {
        [](FakeController& object) { object.Highlight.Enabled = false; },
        [](FakeController& object) { object.Available = false; },
        [](FakeController& object) { object.Interactable = false; },
        [](FakeController& /*object*/) { Get<GamePauseManager>().SetGamePaused(true); },
        [](FakeController& object) {
            // The task is only announced on the level bus, never pushed, so the handler has to
            // learn from this signal that its object is busy.
            Bus().Fire(TaskCreatedSignal{
                std::make_shared<Task>(&object, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync)});
        },
    };
    int wayPoint = 3;
    for (const auto& block : blockers) {
        // Each blocker gets a fresh object at its own way point, so earlier ones don't carry over.
        // The number printed on failure is one above the object's way point, as it has already
        // been raised.
        FakeController& object = AddHighlighted(wayPoint++);
        block(object);
        // The same 31 quiet seconds that bring a highlight in the test above, so the blocker alone
        // accounts for the zero.
        StepSeconds(31);
        EXPECT_EQ(object.Highlights, 0) << wayPoint;
        // The pause is level-wide, unlike the other blockers, and would hide the effect of the
        // case after it.
        Get<GamePauseManager>().SetGamePaused(false);
    }
}

TEST_F(HighlighterAndLightHandlersTest, EveryFogUpdateTellsTheObjectWhetherItsStateStandsInTheLight) {
    FakeController& object = AddHighlighted(3);
    // The object stands at x 3, which would be lit, but its state is at x 7, which isn't. The
    // false results below show that the state's position is the one that counts.
    object.State.Position = {7, 2, 0};
    LightOf(object).IsLit = [](Vector2 point) { return point.X < 5; };
    const auto& lights = RecordOn<LightChangedSignal>(object);

    Bus().Fire(LightSystemUpdated{});
    // Nothing has moved, yet a second signal is expected: the light handler reports every update
    // and leaves it to listeners to notice changes.
    Bus().Fire(LightSystemUpdated{});
    object.State.Position = {1, 2, 0};
    Bus().Fire(LightSystemUpdated{});

    ASSERT_EQ(lights.size(), 3);
    EXPECT_FALSE(lights[0].SignalState);
    EXPECT_FALSE(lights[1].SignalState);
    EXPECT_TRUE(lights[2].SignalState);
}

}  // namespace
}  // namespace Game::Fakes
