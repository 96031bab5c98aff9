/*
 * Runs routines from start to end on the frame phases of the runtime. StartRoutine checks that the
 * host is alive and passes the routine to one scheduler, which advances it at once and then polls
 * it in three phases of each frame. At the end of a frame the finished runs are dropped and frames
 * are requested for timed waits. A RoutineHandle doesn't keep its run alive.
 */
#include "engine/async/routine.h"

#include <vector>

#include "engine/async/routine_run.h"
#include "engine/base/console.h"
#include "engine/base/type_id.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace Engine {

namespace {

/// Resumes the routines in the order in which they were started.
class RoutineScheduler final : public Subsystem {
public:
    RoutineScheduler() {
        Runtime::On(FramePhase::FixedStep).Add(this, [this] { Poll(WaitPhase::FixedStep); });
        Runtime::On(FramePhase::Routines).Add(this, [this] { Poll(WaitPhase::NextFrames); });
        Runtime::On(FramePhase::EndOfFrame).Add(this, [this] {
            // Polling comes first, so that routines ending here are dropped in this same frame and
            // ask for no further one.
            Poll(WaitPhase::EndOfFrame);
            DropEnded();
            RequestFrameForWaits();
        });
    }

    RoutineHandle Start(Routine routine, Lifetime host) {
        const auto run = std::make_shared<Detail::RoutineRun>(std::move(routine), std::move(host));
        // Listed before it first advances, so a routine that it starts in turn comes after it.
        _runs.push_back(run);
        run->Advance();
        return RoutineHandle(run);
    }

private:
    void Poll(WaitPhase phase) {
        const std::int64_t frame = Time::Frame();
        // The count is fixed up front: if the second of three routines starts another, the loop
        // still stops after index 2 and the new one waits for a later poll. Indexing stays valid
        // when that start makes the vector reallocate.
        for (size_t index = 0, count = _runs.size(); index < count; ++index) {
            _runs[index]->Poll(phase, frame);
        }
    }

    /// A routine that waits for the clock is woken in time; one that waits for a condition is looked at in whatever
    /// frames come.
    void RequestFrameForWaits() const {
        for (const auto& run : _runs) {
            if (const std::optional<double> seconds = run->GetSecondsLeft()) {
                Runtime::RequestFrame(*seconds);
            }
        }
    }

    /// The frames die once the list is whole again, because their locals may start routines as they go.
    void DropEnded() {
        std::vector<std::shared_ptr<Detail::RoutineRun>> ended;
        for (auto& run : _runs) {
            if (!run->IsRunning()) {
                ended.push_back(std::move(run));
            }
        }
        // Moving a run out left a null in its slot; erasing those keeps the rest in starting
        // order.
        std::erase(_runs, nullptr);
    }

    std::vector<std::shared_ptr<Detail::RoutineRun>> _runs;
};

}  // namespace

RoutineHandle Owner::StartRoutine(Routine routine) {
    Lifetime host = GetRoutineLifetime();
    if (host.IsAlive()) {
        return Runtime::Get<RoutineScheduler>().Start(std::move(routine), std::move(host));
    }
    // A destroyed host is refused silently, an inactive one with a warning. Both get an empty
    // handle, which reports not running and ignores Stop.
    if (!IsDestroyed()) {
        Console::Warning("A routine was not started because its host is inactive: " + NameOf(typeid(*this)));
    }
    return {};
}

Routine& Routine::operator=(Routine other) noexcept {
    // The old frame leaves in `other` and is destroyed with it.
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame->GetHandle().destroy();
    }
}

Routine Routine::EndsWith(const Owner* owner) && {
    // Needs a routine that still holds its frame. Repeated calls add further lifetimes and replace
    // none.
    _frame->_lifetimes.push_back(owner->GetLifetime());
    return std::move(*this);
}

Routine Routine::KeepAlive(std::shared_ptr<const void> record) && {
    _frame->_records.push_back(std::move(record));
    return std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    // The locked pointer keeps the run alive until Stop returns.
    if (const auto run = _run.lock()) {
        run->Stop();
    }
}

}  // namespace Engine
