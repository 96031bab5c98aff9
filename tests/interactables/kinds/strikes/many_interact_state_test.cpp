/*
 * Drives a strike obstacle through a worker's whole task: a tap on the map first creates the task,
 * and once the worker has started, taps count toward a required number that ends the work. The
 * fixture sets that number to 3, and both tests wait for IsStarted() before they expect a tap to
 * register on the state.
 */
#include "interactables/kinds/strikes/many_interact_state.h"

#include <gmock/gmock.h>

#include "devtools/bot/bot_actions.h"
#include "level/feedback/tap_bar_signals.h"
#include "tests/interactables/kinds/worker_road.h"
#include "workers/ai/ai_animation_controller.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

/// A rusted sluice of three taps at x = 2 on a road from the workers' home.
class ManyInteractStateTest : public Testing::WorkerRoadTest {
protected:
    ManyInteractStateTest() {
        LoadRoad(4);
        Sluice = &Spawn<StateController>("objects/strikes/rusted_sluice", {2, 0, 0}, [](StateController& sluice) {
            StateOf<ManyInteractState>(sluice, 0).BalanceSettings->FloatParam0 = 3;
        });
    }

    ManyInteractState& Strikes() const { return StateOf<ManyInteractState>(*Sluice, 0); }
    void Tap() const { BotActions::TapOnMap(Bus(), Sluice->Object()); }

    StateController* Sluice = nullptr;
};

TEST_F(ManyInteractStateTest, TheWorkerStrikesUntilThePlayersTapsAreInAndTheGateOpens) {
    const auto& starts = Record<TapableBarStartedSignal>();
    Tap();
    const std::shared_ptr<Task> task = Get<ITaskManager>().GetTaskForTarget(*Sluice);
    ASSERT_NE(task, nullptr) << "before the worker starts, a tap makes the task";
    // Still before the start, so neither this tap nor the one that made the task counts toward the
    // three.
    Tap();
    EXPECT_EQ(Strikes().GetProcessInteract(), 0);

    ASSERT_TRUE(StepUntil([this] { return Strikes().IsStarted(); }, 10));
    EXPECT_THAT(starts, ElementsAre(Field(&TapableBarStartedSignal::MaxValue, 3)));
    // No tap falls in this wait, so the state has only elapsed time to react to.
    StepSeconds(3);
    EXPECT_TRUE(Strikes().IsStarted()) << "the work does not end by time";

    // Two of three taps leave the interaction open; the third completes it with no step between,
    // while the task's end is awaited over further steps.
    Tap();
    Tap();
    EXPECT_FALSE(Strikes().IsEndInteraction());
    Tap();
    EXPECT_TRUE(Strikes().IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 10));
    EXPECT_EQ(Sluice->GetCurrentStateIndex(), 1);
}

TEST_F(ManyInteractStateTest, SeveralTapsInOneFrameRestartTheStrikeOnce) {
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Sluice, false, false));
    ASSERT_TRUE(StepUntil([this] { return Strikes().IsStarted(); }, 10));
    Strikes().Tap();
    Strikes().Tap();
    // The query consumes the flag, so order matters: two taps give one true, then false.
    EXPECT_TRUE(Strikes().Tapping());
    EXPECT_FALSE(Strikes().Tapping()) << "asking clears it";
}

}  // namespace
}  // namespace Game
