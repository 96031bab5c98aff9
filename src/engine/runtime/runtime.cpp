/*
 * Owns the subsystems and drives the frames of the single running engine. A frame is split by the
 * clock into logic steps, and each step invokes the phases in order. Between frames,
 * `GetRestSeconds` weighs wake-ups, pausing and requested frames to tell how long the loop may
 * rest.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/runtime/clock.h"
#include "engine/runtime/time.h"

namespace Engine {

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    if (_current) {
        throw std::logic_error("Runtime: another one is still running");
    }
    // Set before the clock is made, whose initialisers read the runtime's options.
    _current = this;
    Get<Clock>();
}

Runtime::~Runtime() {
    _onQuitting.Invoke();
    _onShutdown.Invoke();
    // Destroys the newest first, so a subsystem outlives those made after it. Each one's slot is
    // cleared before `latest` goes out of scope and deletes it, and `_current` is still set while
    // the destructors run.
    while (!_subsystems.empty()) {
        const std::unique_ptr<Subsystem> latest = std::move(_subsystems.back());
        _subsystems.pop_back();
        std::ranges::replace(_slots, latest.get(), nullptr);
    }
    _current = nullptr;
}

void Runtime::Step(double realSeconds) {
    // Cleared before the phases run, so requests made during this frame survive it.
    _isNextFrameRequested = false;
    _requestedFrameTime = std::numeric_limits<double>::infinity();
    Clock& clock = Get<Clock>();
    const int steps = clock.SplitFrame(realSeconds);
    for (int step = 1; step <= steps; ++step) {
        clock.BeginStep();
        RunPhases(clock, step == steps);
    }
}

void Runtime::RunPhases(Clock& clock, bool isDrawn) {
    for (Event<>& phase : _phases) {
        // Fixed steps follow scaled time and may run several times or not at all. Drawing waits
        // for the last step, so a frame of 3 steps is drawn once.
        if (&phase == &On(FramePhase::FixedStep)) {
            while (clock.TakeFixedStep()) {
                phase.Invoke();
            }
        } else if (isDrawn || &phase != &On(FramePhase::Draw)) {
            phase.Invoke();
        }
    }
}

void Runtime::Advance(double realSeconds) {
    if (_isPaused) {
        Get<Clock>().PassTime(realSeconds);
    } else {
        Step(realSeconds);
    }
}

void Runtime::SetPaused(bool isPaused) {
    // The new state is stored before the event, and repeating the present state raises none.
    if (std::exchange(Current()._isPaused, isPaused) != isPaused) {
        OnPause().Invoke(isPaused);
    }
}

void Runtime::SetFocused(bool isFocused) {
    if (std::exchange(Current()._isFocused, isFocused) != isFocused) {
        OnFocus().Invoke(isFocused);
    }
}

void Runtime::RequestFrame(double seconds) {
    Runtime& runtime = Current();
    if (seconds <= 0) {
        runtime._isNextFrameRequested = true;
    } else if (!runtime._isNextFrameRequested) {
        // The earliest request wins: after 2 seconds and then 0.5, the frame is due in 0.5.
        runtime._requestedFrameTime = std::min(runtime._requestedFrameTime, Time::Real() + seconds);
    }
}

void Runtime::Wake() {
    // Set before the waker is called, so a loop that it rouses finds the flag.
    _isWoken = true;
    if (void (*waker)() = _waker.load()) {
        waker();
    }
}

double Runtime::GetRestSeconds() {
    const Runtime& runtime = Current();
    // Reading the flag also uses it up, so one wake cuts short one rest, even while paused.
    if (_isWoken.exchange(false)) {
        return 0;
    }
    // In the background only the clocks go on, which need no frames.
    if (runtime._isPaused) {
        return MaxRestSeconds;
    }
    if (runtime._isNextFrameRequested) {
        return 0;
    }
    // Without a request this is infinite and clamps to the longest rest; an overdue request is
    // negative and clamps to 0.
    const double untilRequested = runtime._requestedFrameTime - Time::Real();
    return std::clamp(untilRequested, 0.0, MaxRestSeconds);
}

Runtime& Runtime::Current() {
    if (!_current) {
        throw std::logic_error("Runtime: the engine is not running");
    }
    return *_current;
}

size_t Runtime::ReserveSlot() {
    static size_t count = 0;
    return count++;
}

Subsystem& Runtime::Keep(size_t slot, std::unique_ptr<Subsystem> subsystem) {
    _slots.resize(std::max(_slots.size(), slot + 1));
    // The slot only points at the subsystem for quick lookup; `_subsystems` owns it and records
    // the order of creation.
    _slots[slot] = subsystem.get();
    return *_subsystems.emplace_back(std::move(subsystem));
}

}  // namespace Engine
