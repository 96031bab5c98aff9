/*
 * Runs coroutines frame by frame and checks when they resume, how their results and errors travel,
 * and what ends them. StartRoutine runs a routine at once up to its first co_await; each later
 * part runs while Step or StepUntil advances the frames. The fixture acts as the host for most
 * routines, while RoutineHost supplies hosts that can be switched off, ended or destroyed. Handle
 * and Trace are members, so routines may refer to them through pointers across frames.
 */
#include "engine/async/routine.h"

#include <stdexcept>

#include "engine/async/promise.h"
#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineHost : Owner {
    using Owner::EndLife;

    bool CanHostRoutines() const override { return IsActive; }

    // Raises a counter outside the host and one inside it. The second makes the routine depend on
    // the host's memory, even when somebody else started it.
    Routine Count(int* steps) {
        for (;;) {
            ++*steps;
            ++OwnSteps;
            co_await NextFrame();
        }
    }

    bool IsActive = true;
    int OwnSteps = 0;
};

class RoutineTest : public Testing::EngineTest {
protected:
    // Takes the operation by value, so that it lives in the coroutine's own frame for as long as
    // the wait lasts.
    Routine Await(auto operation) { co_await operation; }

    int CountFrames(Routine routine) {
        const std::int64_t start = Time::Frame();
        const RoutineHandle handle = StartRoutine(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); }));
        return static_cast<int>(Time::Frame() - start);
    }

    Routine FailLater() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    RoutineHandle Handle;
    std::string Trace;
};

TEST_F(RoutineTest, WaitsTakeTheirTimeAndAtLeastAFrame) {
    // The test clock runs at 60 frames a second, so half a second takes 30. At a time scale of 2
    // below, one scaled second also takes 30, while a real second keeps its 60.
    EXPECT_EQ(CountFrames(Await(Seconds(0.5f))), 30);
    EXPECT_EQ(CountFrames(Await(Seconds(0))), 1);
    EXPECT_EQ(CountFrames(Await(Until{[] { return true; }})), 1);
    EXPECT_EQ(CountFrames(Await(While{[end = Time::Frame() + 4] { return Time::Frame() < end; }})), 4);
    EXPECT_EQ(CountFrames(Await(Promise<>::Resolved())), 1);
    EXPECT_EQ(CountFrames(Await(std::make_shared<Seconds>(0.1))), 6);
    Time::SetScale(2);
    EXPECT_EQ(CountFrames(Await(Seconds(1))), 30);
    EXPECT_EQ(CountFrames(Await(RealSeconds(1))), 60);
    EXPECT_EQ(CountFrames(Await(StartRoutine(Await(Seconds(1))))), 30);
    Time::SetScale(0);
    Handle = StartRoutine(Await(FixedStep()));
    // With time standing still no fixed step comes due, so the routine is still waiting after five
    // frames.
    Step(5);
    EXPECT_TRUE(Handle.IsRunning());
}

TEST_F(RoutineTest, OnlyTheEndOfFrameComesInTheFrameOfTheStart) {
    RoutineHandle endOfFrame;
    // Starting both from within the update leaves the end of that same frame still ahead.
    // NextFrame has to wait for the following one.
    Runtime::On(FramePhase::Update).Add(this, [&] {
        Handle = StartRoutine(Await(NextFrame()));
        endOfFrame = StartRoutine(Await(EndOfFrame()));
    });
    Step();
    EXPECT_TRUE(Handle.IsRunning());
    EXPECT_TRUE(endOfFrame.IsDone());
}

TEST_F(RoutineTest, ResultsAndFailuresReachTheAwaitingRoutine) {
    // Captures nothing, because a coroutine copies its parameters into its frame but not the
    // closure it was called on.
    const auto routine = [](Routine failing, Promise<std::string> text, std::string* trace) -> Routine {
        try {
            co_await std::move(failing);
        } catch (const std::runtime_error& error) {
            *trace += error.what();
        }
        *trace += co_await text;
        // Nothing catches this rejection, so it ends the routine and shows up as a logged error.
        co_await Promise<>::Rejected("refused");
        *trace += " unreachable";
    };
    StartRoutine(routine(FailLater(), Promise<std::string>::Resolved(" text"), &Trace));
    Step(4);
    EXPECT_EQ(Trace, "broken text");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused")));
}

TEST_F(RoutineTest, StopsWithItsHostASecondOwnerOrItsOwnMemory) {
    RoutineHost host;
    auto worker = std::make_unique<RoutineHost>();
    int hosted = 0;
    int tied = 0;
    int outliving = 0;
    host.StartRoutine(host.Count(&hosted));
    StartRoutine(worker->Count(&tied).EndsWith(worker.get()));
    // Started by the fixture without EndsWith, this one survives EndLife and counts to 2. Once the
    // worker's memory is gone it must not resume, as Count would write to OwnSteps there.
    StartRoutine(worker->Count(&outliving));
    host.StopAllRoutines();
    worker->EndLife();
    Step();
    worker.reset();
    Step();
    EXPECT_THAT((std::array{hosted, tied, outliving}), ElementsAre(1, 1, 2));
}

TEST_F(RoutineTest, AnInactiveHostRefusesWithAWarning) {
    RoutineHost host;
    host.IsActive = false;
    int steps = 0;
    EXPECT_TRUE(host.StartRoutine(host.Count(&steps)).IsDone());
    // Not even the part before the first co_await has run: calling a routine only prepares it.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(HasLogged("inactive"));
}

TEST_F(RoutineTest, MayStopItselfAndKeepsItsRecordUntilThen) {
    const auto routine = [](RoutineHandle* self, std::string* trace) -> Routine {
        // Handle is assigned only after StartRoutine returns, so the routine must let a frame pass
        // before it uses self.
        co_await NextFrame();
        // Stop takes effect at the next co_await; until then the routine runs on and can still
        // write its trace.
        self->Stop();
        *trace += "stopped";
        co_await NextFrame();
        *trace += " unreachable";
    };
    auto record = std::make_shared<int>();
    const std::weak_ptr<int> watcher = record;
    // Moving the record leaves the routine as its only owner, so the watcher expires exactly when
    // the routine lets go.
    Handle = StartRoutine(routine(&Handle, &Trace).KeepAlive(std::move(record)));
    EXPECT_FALSE(watcher.expired());
    Step();
    EXPECT_TRUE(watcher.expired());
    Step();
    EXPECT_EQ(Trace, "stopped");
}

TEST_F(RoutineTest, MayStopALaterOneAndStartAnotherWithinOneFrame) {
    const auto note = [](std::string* trace, const char* mark) -> Routine {
        for (;;) {
            *trace += mark;
            co_await NextFrame();
        }
    };
    const auto replace = [&](RoutineHandle* later) -> Routine {
        co_await NextFrame();
        later->Stop();
        StartRoutine(note(&Trace, "c"));
    };
    // Started first, so it also resumes first and stops the other before that one's turn in the
    // same frame. The trace grows from "b" at the start to "bc" after one frame, and to "bcc"
    // after two.
    StartRoutine(replace(&Handle));
    Handle = StartRoutine(note(&Trace, "b"));

    Step(2);

    EXPECT_EQ(Trace, "bcc");
}

}  // namespace
}  // namespace Engine
