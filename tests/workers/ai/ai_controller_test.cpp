/*
 * Checks how a worker's queue runs its steps: in order, several in one frame if they end at once,
 * held by a pause, and cut off by a reset or by the worker's end. Steps write their starts and
 * stops into the fixture's log, and the tests compare that log and the number of tasks left after
 * stepping frames.
 */
#include "workers/ai/ai_controller.h"

#include <limits>

#include "level/states/game_pause_manager.h"
#include "tests/workers/ai/ai_worker_test.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_timeout_task.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::WorkerBody;

/// Writes what happens to it into a shared log, and finishes when told.
class LoggedStep final : public AITask {
public:
    // The log is kept by pointer, so all steps of a test write into one list and their order can
    // be compared.
    LoggedStep(std::vector<std::string>& log, std::string name, bool finishes = true)
        : _log(&log), _name(std::move(name)), _finishes(finishes) {}

    void Start(IAIFacade& worker) override {
        // The base call keeps IsRunning() right, so an override must not drop it.
        AITask::Start(worker);
        _log->push_back("start " + _name);
    }
    void Stop(IAIFacade& worker) override {
        AITask::Stop(worker);
        _log->push_back("stop " + _name);
    }
    // True ends the step in its first tick; false keeps it at the head of the queue until a reset.
    bool Tick(IAIFacade&) override { return _finishes; }

private:
    std::vector<std::string>* _log;
    std::string _name;
    bool _finishes;
};

class AIControllerTest : public Fakes::AIWorkerTest {
protected:
    std::shared_ptr<LoggedStep> Logged(std::string name, bool finishes = true) {
        return std::make_shared<LoggedStep>(Log, std::move(name), finishes);
    }
    AITaskPtr Function(std::function<void()> action) {
        return Resolve<AIFunctionTaskFactory>(Body()).Create([action = std::move(action)](IAIFacade&) { action(); });
    }
    AITaskPtr Timeout(float seconds) { return Resolve<AITimeoutTaskFactory>(Body()).Create(seconds); }

    std::vector<std::string> Log;
};

TEST_F(AIControllerTest, StepsThatEndAtOnceAllRunInOneFrameAndAWaitHoldsThoseBehindIt) {
    // An empty queue answers with the largest float and not with zero.
    EXPECT_EQ(Queue().GetLastTimeCurrentTask(), std::numeric_limits<float>::max());
    EXPECT_EQ(Queue().GetCurrentTask(), nullptr);
    for (const char* name : {"a", "b", "c"}) {
        Queue().PushTask(Function([this, name] { Log.push_back(name); }));
    }
    Queue().PushTask(Timeout(2));
    Queue().PushTask(Logged("after"));
    // Function steps take no time; the wait its two seconds; any other step is guessed at ten.
    EXPECT_FLOAT_EQ(Queue().GetLastTimeCurrentTask(), 12);

    Step();
    EXPECT_THAT(Log, ElementsAre("a", "b", "c"));
    EXPECT_EQ(Queue().GetTaskCount(), 2);

    // 1.9 seconds fall short of the wait's two; the next 0.2 carry it past them.
    StepSeconds(1.9);
    EXPECT_EQ(Log.size(), 3);
    StepSeconds(0.2);
    EXPECT_THAT(Log, ElementsAre("a", "b", "c", "start after", "stop after"));
    EXPECT_EQ(Queue().GetTaskCount(), 0);
}

TEST_F(AIControllerTest, APauseHoldsTheQueueButOnTheWinScreenAndBetweenSubLevels) {
    struct Case {
        GameState State;
        bool BetweenSubLevels;
        bool Runs;
    };
    for (const Case& current : {Case{GameState::Gameplay, false, false}, Case{GameState::Victory, false, true},
                                Case{GameState::Gameplay, true, true}}) {
        SCOPED_TRACE(static_cast<int>(current.State));
        // The step of the case before never finishes, so this reset stops it and writes to the
        // log. The log must therefore be cleared after the reset.
        Queue().Reset();
        Log.clear();
        Get<GameManager>().ChangeState(current.State);
        Get<GamePauseManager>().SetGamePaused(true);
        Body().BetweenSubLevels = current.BetweenSubLevels;
        Queue().PushTask(Logged("step", false));

        Step();
        EXPECT_EQ(Log.size(), current.Runs ? 1 : 0);

        Get<GamePauseManager>().SetGamePaused(false);
        Step();
        // A held step starts now and a running one does not start again, so both leave exactly one
        // entry.
        EXPECT_EQ(Log.size(), 1);
    }
}

TEST_F(AIControllerTest, AResetStopsOnlyTheStepThatRuns) {
    Queue().PushTask(Logged("head", false));
    Queue().PushTask(Logged("second"));
    Queue().PushTask(Logged("third"));
    Step(3);

    Queue().Reset();

    // The waiting steps were never started, so they get no stop either.
    EXPECT_THAT(Log, ElementsAre("start head", "stop head"));
    EXPECT_EQ(Queue().GetTaskCount(), 0);
}

TEST_F(AIControllerTest, AStepThatRebuildsItsQueueLosesTheNewFirstStepAndIsStoppedTwice) {
    // Nothing but the queue holds the rebuilding step, so it must survive its own removal.
    Queue().PushTask(std::make_shared<AIFunctionTask>([this](IAIFacade&) {
        Queue().Reset();
        // When the rebuilding step ends, the new head is lost in its place. The guard takes that
        // loss, so the errand behind it still runs.
        Queue().PushTask(Function([this] { Log.push_back("guard"); }));
        Queue().PushTask(Logged("errand"));
        Queue().PushTask(Logged("last", false));
    }));

    Step();

    EXPECT_THAT(Log, ElementsAre("start errand", "stop errand", "start last"));
}

TEST_F(AIControllerTest, AWorkerThatEndsDuringItsOwnStepStopsItsQueue) {
    // The worker is destroyed while its queue is still inside this step, and the step behind must
    // not start in this or the next frame.
    Queue().PushTask(Function([this] { Body().Self().DestroyNow(); }));
    Queue().PushTask(Logged("never"));

    Step(2);

    EXPECT_TRUE(Log.empty());
}

}  // namespace
}  // namespace Game
