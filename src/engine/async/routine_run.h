#pragma once

#include <cstdint>

#include "engine/async/routine.h"

namespace Engine::Detail {

/// A started routine together with the routines that it is awaiting, innermost last.
class RoutineRun {
public:
    RoutineRun(Routine routine, Lifetime host);

    bool IsRunning() const;
    void Stop() { _host = {}; }

    /// Runs until the next wait or the end.
    void Advance();
    /// Advances if it is waiting in this phase and the wait is over.
    void Poll(WaitPhase phase, std::int64_t frame);
    /// Real seconds until its wait is over, when the clock decides that.
    std::optional<double> GetSecondsLeft() const;

    void Enter(RoutineFrame& callee);
    void WaitFor(PendingWait& wait);

private:
    void Leave();

    Routine _routine;
    Lifetime _host;
    RoutineFrame* _innermost = nullptr;
    PendingWait* _wait = nullptr;
    std::int64_t _waitFrame = 0;
};

}  // namespace Engine::Detail
