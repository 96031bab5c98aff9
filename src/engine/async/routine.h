#pragma once

#include <memory>
#include <utility>

#include "engine/async/routine_frame.h"
#include "engine/async/waits.h"
#include "engine/base/owner.h"

namespace Engine {

/// Work that is spread over frames.
///
///     Routine Well::Refill(float seconds) {
///         co_await Seconds(seconds);
///         co_await Until{[this] { return !_isInUse; }};
///         co_await Splash();                              // another routine; its exceptions arrive here
///         co_await Tweens::Scale(this, Object(), 1, 0.2f);
///         const int amount = co_await _server->GetAmount();  // a promise; a rejection is thrown
///     }
///
///     _refill = StartRoutine(Refill(6));
///     _host->StartRoutine(Refill(6).EndsWith(this));
///
/// A routine does nothing until it is started or awaited. It stops with its host, or when the host is deactivated; a
/// member routine of an `Owner` also stops when that object's memory is freed, whoever hosts it. Every wait but that
/// for another `Routine` takes at least a frame, even if it is already over. An exception is logged and ends the
/// routine.
///
/// Take parameters by value, and do not make a capturing lambda a routine: references and captures are gone after the
/// first wait. The locals of a stopped routine are destroyed within a frame, possibly after its owner.
class [[nodiscard]] Routine {
public:
    using promise_type = Detail::RoutineFrame;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Makes it stop with a second owner as well as with its host. A routine that awaits this one stops with it.
    Routine EndsWith(const Owner* owner) &&;
    /// Holds a shared record, typically the routine's own `shared_from_this()`, for as long as the routine exists.
    Routine KeepAlive(std::shared_ptr<const void> record) &&;

private:
    friend class Detail::RoutineFrame;
    friend class Detail::RoutineRun;

    explicit Routine(promise_type& frame) : _frame(&frame) {}

    promise_type* _frame;
};

/// Watches or stops a started routine. Dropping the handle does not stop it, and an empty handle is simply done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Finished, failed or stopped.
    bool IsDone() const { return !IsRunning(); }

    /// A routine that stops itself goes on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<Detail::RoutineRun> _run;
};

}  // namespace Engine
