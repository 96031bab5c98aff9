/*
 * Checks the bars of shared jobs and of producers from two sides. The first two tests fire the
 * start, change and stop signals by hand, so counts and paces are exact and no worker has to walk;
 * the last two tap for real workers and press a bar's cancel button. Each test puts its object in
 * a rockfall's place and uses the address of the object's current state as the key: the signals
 * carry it, and the bar manager finds a bar by it or returns null.
 */
#include "engine/container/signal_bus.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/crews/several_worker_state.h"
#include "interactables/kinds/droppable/droppable_producing_provider_state.h"
#include "level/feedback/shared_work_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "ui/level/bars/droppable_bar_manager.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// The bars of shared work over objects set down in place of the sixth level's rockfalls, where three workers wake
/// in the cottage.
class SharedWorkBarsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(5); }

    // The cast is to a reference, so a spawned object whose current state is of another kind
    // throws here instead of giving the test a wrong state.
    template <class State>
    State& InPlaceOf(const std::string& rockfall, const std::string& key) {
        return dynamic_cast<State&>(*SpawnInPlaceOf(rockfall, key).GetCurrentState());
    }

    static DroppableBarManager& Bars() { return Get<DroppableBarManager>(); }

    static std::string CountOf(const DroppableBar& bar) {
        return bar.Object().Find("Count/Text")->GetComponent<Engine::Text>()->GetText();
    }

    // The click is queued for the point where the button stands now, so a frame runs first to let
    // the bar settle, and two more let the click take effect before the caller checks.
    void ClickCancel(const DroppableBar& bar) {
        Step();
        Engine::InputQueue::Click(Engine::RectTransform::Of(*bar.Object().Find("Cancel")).GetScreenRect().Center());
        Step(2);
    }

    // Each tap gets a frame of its own, so two taps count as two orders.
    void TapTimes(int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            Tap("spawned");
            Step();
        }
    }
};

TEST_F(SharedWorkBarsPlayTest, BarsFillAtTheirWorkersPaceOnlyInPlayAndTheProducersGoWithTheLevel) {
    auto& oak = InPlaceOf<SeveralWorkerState>("rockfall", "objects/crews/fallen_oak");
    auto& mill = InPlaceOf<DroppableProducingProviderState>("rockfall_2", "objects/droppable/plank_mill");
    // A job of 10 s that three workers share, each beyond the first adding half a worker's pace, ends in 5 s.
    Bus().Fire(SeveralWorkerInteractStartSignal{&oak, 3, 10, 1, 1.5f});
    Bus().Fire(DroppableProducingStartSignal{&mill, 1, 10, 1});
    // The oak has a job's bar by now but no producer's bar, so this also shows that the two kinds
    // are looked up apart.
    Bus().Fire(DroppableProducingChangedSignal{&oak, 7, 10, 5});
    EXPECT_EQ(Bars().FindDroppableBar(&oak), nullptr) << "a change without a start shows nothing";
    SeveralWorkerBar* job = Bars().FindSeveralWorkerBar(&oak);
    DroppableBar* producer = Bars().FindDroppableBar(&mill);
    ASSERT_NE(job, nullptr);
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(CountOf(*job), "3");

    // The job is at 2.5 of its 5 s, and the lone worker at the mill at 2.5 of 10 s.
    StepSeconds(2.5f);
    EXPECT_NEAR(job->GetFill(), 0.5f, 0.02f);
    EXPECT_NEAR(producer->GetFill(), 0.25f, 0.02f);
    // The change doubles the pace and carries a period of 99 that must not count: the next second
    // of play adds 2 / 10 to 0.25, which gives 0.45, where 2 / 99 would give about 0.27.
    Bus().Fire(DroppableProducingChangedSignal{&mill, 2, 99, 2});
    EXPECT_EQ(CountOf(*producer), "2");
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1);
    EXPECT_NEAR(producer->GetFill(), 0.25f, 0.02f) << "a pause holds both";
    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(1);
    EXPECT_NEAR(producer->GetFill(), 0.45f, 0.02f) << "twice as fast, over the period of its start";
    // That makes 6.5 s of play without the pause, past the job's 5 s, so the fill must stop at
    // exactly 1.
    StepSeconds(3);
    EXPECT_EQ(job->GetFill(), 1);

    Get<GameManager>().ChangeState(GameState::GameOver);
    EXPECT_EQ(Bars().FindDroppableBar(&mill), nullptr);
    EXPECT_EQ(Bars().FindSeveralWorkerBar(&oak), job) << "a job's bar waits for its stop";
    Bus().Fire(SeveralWorkerInteractStopSignal{&oak});
    EXPECT_EQ(Bars().FindSeveralWorkerBar(&oak), nullptr);
}

TEST_F(SharedWorkBarsPlayTest, ABarGoesWithAnObjectThatIsDestroyedBeforeItsStop) {
    StateController& fallen = SpawnInPlaceOf("rockfall", "objects/crews/fallen_oak");
    StateController& mills = SpawnInPlaceOf("rockfall_2", "objects/droppable/plank_mill");
    auto& oak = dynamic_cast<SeveralWorkerState&>(*fallen.GetCurrentState());
    auto& mill = dynamic_cast<DroppableProducingProviderState&>(*mills.GetCurrentState());
    Bus().Fire(SeveralWorkerInteractStartSignal{&oak, 1, 10, 1, 1});
    Bus().Fire(DroppableProducingStartSignal{&mill, 1, 10, 1});
    SeveralWorkerBar* job = Bars().FindSeveralWorkerBar(&oak);
    ASSERT_NE(job, nullptr);
    ASSERT_NE(Bars().FindDroppableBar(&mill), nullptr);

    // No stop signal is fired here, so the bars can go only because their objects do.
    fallen.SafeDestroy(0);
    mills.SafeDestroy(0);
    Step(2);
    // From here the two states may be gone, and their addresses serve only as keys.
    EXPECT_EQ(Bars().FindSeveralWorkerBar(&oak), nullptr);
    EXPECT_EQ(Bars().FindDroppableBar(&mill), nullptr);
    EXPECT_FALSE(job->Object().IsActiveSelf()) << "back in its pool";
}

TEST_F(SharedWorkBarsPlayTest, TheCrewsButtonSendsOneOfSeveralAwayButNotTheOnlySawyerPastHalfway) {
    auto& oak = InPlaceOf<SeveralWorkerState>("rockfall", "objects/crews/fallen_oak");
    TapTimes(2);
    ASSERT_TRUE(StepUntil([&] { return oak.GetCurrentWorkerCount() == 2; }, 40));
    SeveralWorkerBar* bar = Bars().FindSeveralWorkerBar(&oak);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(CountOf(*bar), "2");
    // Read before the click, because it is this worker who must be sent away; afterwards the oak
    // names the one who stays.
    IWorker* last = oak.GetWorker();

    ClickCancel(*bar);
    EXPECT_EQ(oak.GetCurrentWorkerCount(), 1);
    EXPECT_EQ(last->GetCurrentTask(), nullptr);
    EXPECT_EQ(CountOf(*bar), "1");

    // A little over one half, so that the refusal does not hang on the exact moment of crossing
    // it.
    ASSERT_TRUE(StepUntil([&] { return oak.GetCurrentProgress() >= 0.55f; }, 20));
    ClickCancel(*bar);
    EXPECT_EQ(oak.GetCurrentWorkerCount(), 1) << "the only sawyer past halfway stays";
    EXPECT_NE(oak.GetWorker()->GetCurrentTask(), nullptr);
}

TEST_F(SharedWorkBarsPlayTest, TheMillsButtonTakesTheWorkerOutAndItsBarGoes) {
    auto& mill = InPlaceOf<DroppableProducingProviderState>("rockfall", "objects/droppable/plank_mill");
    TapTimes(1);
    ASSERT_TRUE(StepUntil([&] { return mill.GetCurrentWorkerCount() == 1; }, 40));
    DroppableBar* bar = Bars().FindDroppableBar(&mill);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(CountOf(*bar), "1");
    // Kept from before the click, as the mill has no worker to name once he is out.
    IWorker* miller = mill.GetWorker();
    ASSERT_NE(miller, nullptr);

    ClickCancel(*bar);
    EXPECT_EQ(mill.GetCurrentWorkerCount(), 0);
    EXPECT_EQ(Bars().FindDroppableBar(&mill), nullptr);
    EXPECT_EQ(miller->GetCurrentTask(), nullptr);
    EXPECT_TRUE(miller->GetSceneObject()->IsActiveSelf()) << "he is seen again outside";
    EXPECT_EQ(miller->GetWorkerState(), EWorkerState::Free);
}

}  // namespace
}  // namespace Game
