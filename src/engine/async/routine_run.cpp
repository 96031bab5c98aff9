/*
 * Drives a started routine and the routines it awaits as a stack of frames linked by `_caller`, of
 * which only the innermost is resumed. Advance runs until an awaiter hands its wait to WaitFor;
 * Poll asks that wait in its own phase and, once it is over, calls Advance again.
 */
#include "engine/async/routine_run.h"

#include <algorithm>

#include "engine/base/guarded.h"
#include "engine/runtime/time.h"

namespace Engine::Detail {

RoutineRun::RoutineRun(Routine routine, Lifetime host) : _routine(std::move(routine)), _host(std::move(host)) {
    Enter(*_routine._frame);
}

bool RoutineRun::IsRunning() const {
    for (const RoutineFrame* frame = _innermost; frame; frame = frame->_caller) {
        if (!std::ranges::all_of(frame->_lifetimes, &Lifetime::IsAlive)) {
            return false;
        }
    }
    return _host.IsAlive();
}

void RoutineRun::Advance() {
    _wait = nullptr;
    while (!_wait && IsRunning()) {
        // Taken before the resume, which may enter a callee and change `_innermost`. Such a callee
        // leaves `_wait` null, so the next pass runs it at once.
        const auto step = _innermost->GetHandle();
        step.resume();
        if (step.done()) {
            Leave();
        }
    }
}

void RoutineRun::Poll(WaitPhase phase, std::int64_t frame) {
    // A wait begun in frame 7 is first asked in frame 8; the other phases may end one in the frame
    // it began.
    const bool isTooSoon = phase == WaitPhase::NextFrames && frame == _waitFrame;
    if (!_wait || isTooSoon || !IsRunning() || _wait->Phase != phase) {
        return;
    }
    bool isOver = false;
    if (!Guarded([&] { isOver = _wait->IsOver(); })) {
        Stop();
    } else if (isOver) {
        Advance();
    }
}

std::optional<double> RoutineRun::GetSecondsLeft() const {
    if (!_wait || !IsRunning()) {
        return std::nullopt;
    }
    return _wait->GetSecondsLeft();
}

void RoutineRun::Enter(RoutineFrame& callee) {
    callee._run = this;
    callee._caller = std::exchange(_innermost, &callee);
}

void RoutineRun::Leave() {
    const RoutineFrame* finished = std::exchange(_innermost, _innermost->_caller);
    if (!_innermost) {
        Stop();
        // Only the outermost failure is rethrown here; a nested one reaches its caller through
        // CallAwaiter.
        Guarded([&] { finished->RethrowFailure(); });
    }
}

void RoutineRun::WaitFor(PendingWait& wait) {
    _wait = &wait;
    _waitFrame = Time::Frame();
}

Routine RoutineFrame::get_return_object() {
    return Routine(*this);
}

RoutineFrame::CallAwaiter RoutineFrame::await_transform(Routine&& callee) {
    _run->Enter(*callee._frame);
    return {{}, *callee._frame};
}

void RoutineFrame::WaitFor(PendingWait& wait) {
    _run->WaitFor(wait);
}

void RoutineFrame::RethrowFailure() const {
    if (_exception) {
        std::rethrow_exception(_exception);
    }
}

}  // namespace Engine::Detail
