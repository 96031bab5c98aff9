#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/waits.h"
#include "engine/base/owner.h"

/// What the compiler needs to turn a function into a `Routine`. Nothing here is called by hand.
namespace Engine::Detail {

class RoutineRun;

/// The wait that a suspended routine is in. It lives in the routine's frame.
class PendingWait {
public:
    virtual bool IsOver() = 0;
    /// Real seconds until it is over, when the clock decides that.
    virtual std::optional<double> GetSecondsLeft() const = 0;

    WaitPhase Phase = WaitPhase::NextFrames;

protected:
    ~PendingWait() = default;
};

/// The bookkeeping of one call of a routine function.
class RoutineFrame {
public:
    RoutineFrame() = default;

    /// The compiler picks this for a member function of an owner.
    template <class... Parameters>
    explicit RoutineFrame(const Owner& self, const Parameters&...) : _lifetimes{self.GetMemoryLifetime()} {}

    Routine get_return_object();
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { _exception = std::current_exception(); }

    struct CallAwaiter : std::suspend_always {
        RoutineFrame& Callee;

        void await_resume() const { Callee.RethrowFailure(); }
    };

    CallAwaiter await_transform(Routine&& callee);

    /// A handle is copied, so that the wait is safe from what happens to the original.
    template <Waitable Operation>
    auto await_transform(Operation&& operation) {
        using Plain = std::remove_cvref_t<Operation>;
        using Held = std::conditional_t<std::is_copy_constructible_v<Plain>, Plain, Operation&>;
        return OperationAwaiter<Held>(std::forward<Operation>(operation), nullptr);
    }

    template <Waitable Operation>
    auto await_transform(std::shared_ptr<Operation> operation) {
        return OperationAwaiter<Operation&>(*operation, operation);
    }

private:
    friend class Engine::Routine;
    friend class RoutineRun;

    template <class Held>
    class OperationAwaiter final : public PendingWait, public std::suspend_always {
    public:
        template <class Operation>
        OperationAwaiter(Operation&& operation, std::shared_ptr<const void> holder)
            : _operation(std::forward<Operation>(operation)), _holder(std::move(holder)) {}

        bool IsOver() override { return _operation.IsDone(); }

        std::optional<double> GetSecondsLeft() const override {
            if constexpr (requires { std::optional<double>(_operation.GetSecondsLeft()); }) {
                return _operation.GetSecondsLeft();
            } else {
                return std::nullopt;
            }
        }

        void await_suspend(std::coroutine_handle<RoutineFrame> routine) {
            if constexpr (requires { WaitPhase{_operation.Phase}; }) {
                Phase = _operation.Phase;
            }
            if constexpr (requires { _operation.BeginWait(); }) {
                _operation.BeginWait();
            }
            routine.promise().WaitFor(*this);
        }

        auto await_resume() {
            if constexpr (requires { _operation.GetResult(); }) {
                return _operation.GetResult();
            }
        }

    private:
        Held _operation;
        std::shared_ptr<const void> _holder;
    };

    auto GetHandle() { return std::coroutine_handle<RoutineFrame>::from_promise(*this); }
    void WaitFor(PendingWait& wait);
    void RethrowFailure() const;

    RoutineRun* _run = nullptr;
    RoutineFrame* _caller = nullptr;
    std::vector<Lifetime> _lifetimes;
    std::vector<std::shared_ptr<const void>> _records;
    std::exception_ptr _exception;
};

}  // namespace Engine::Detail
