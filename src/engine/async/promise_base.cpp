/*
 * Holds the state that all handles to one promise share, and moves it once from pending to
 * resolved or rejected. Settle makes that move and runs the waiting continuations; WhenSettled
 * queues a continuation, or runs it at once if the outcome is already there. Continue, Follow and
 * FollowAll are built on WhenSettled, so a chain runs synchronously inside the call that settles
 * its first promise. A rejection passes from link to link, and the state that ends up with it
 * unhandled logs it on destruction.
 */
#include "engine/async/promise_base.h"

#include <stdexcept>
#include <utility>

#include "engine/base/console.h"

namespace Engine {

namespace {

/// A logic error is a fault of the program; any other rejection is something that went wrong outside it.
void ReportUnhandledRejection(const std::exception_ptr& error) {
    const std::string text = "Unhandled promise rejection: " + MessageOf(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::logic_error&) {
        Console::Error(text);
    } catch (...) {
        Console::Warning(text);
    }
}

}  // namespace

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
        return {};
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

struct PromiseBase::Shared {
    /// Only now is it certain that no handler will come.
    ~Shared() {
        if (Error && !IsHandled) {
            ReportUnhandledRejection(Error);
        }
    }

    PromiseState State = PromiseState::Pending;
    // Set by adding a continuation, by reading the error of a rejected promise or by
    // IgnoreRejection, and never cleared.
    bool IsHandled = false;
    std::any Value;
    std::exception_ptr Error;
    std::vector<std::function<void(const PromiseBase&)>> Continuations;
};

PromiseBase::PromiseBase() : _shared(std::make_shared<Shared>()) {}

PromiseBase::~PromiseBase() = default;

PromiseState PromiseBase::GetState() const {
    return _shared->State;
}

void PromiseBase::Reject(std::exception_ptr error) const {
    if (!error) {
        error = std::make_exception_ptr(std::logic_error("Promise: rejected without an error"));
    }
    Settle(PromiseState::Rejected, {}, std::move(error));
}

void PromiseBase::Reject(const std::string& message) const {
    Reject(std::runtime_error(message));
}

std::exception_ptr PromiseBase::GetError() const {
    // Reading while still pending leaves the flag as it was, so a rejection that comes later can
    // still be logged.
    _shared->IsHandled |= IsRejected();
    return _shared->Error;
}

void PromiseBase::IgnoreRejection() const {
    _shared->IsHandled = true;
}

void PromiseBase::ResolveWith(std::any value) const {
    Settle(PromiseState::Resolved, std::move(value), nullptr);
}

const std::any& PromiseBase::GetAnyValue() const {
    if (IsPending()) {
        throw std::logic_error("Promise: there is no value yet");
    }
    if (IsRejected()) {
        std::rethrow_exception(GetError());
    }
    return _shared->Value;
}

void PromiseBase::Continue(Lifetime owner, const PromiseBase& next, Step step) const {
    WhenSettled([owner = std::move(owner), next, step = std::move(step)](const PromiseBase& source) {
        // With the owner gone, `next` is left pending, which is why the steps chained on it don't
        // run either.
        if (!owner.IsAlive()) {
            return;
        }
        try {
            step(source, next);
        } catch (...) {
            // Has no effect if the step had already settled `next`.
            next.Reject(std::current_exception());
        }
    });
}

void PromiseBase::Follow(const PromiseBase& source) const {
    source.WhenSettled([self = *this](const PromiseBase& settled) {
        // The source now counts as handled, so the duty to report a rejection moves to the
        // follower.
        self.Settle(settled.GetState(), settled._shared->Value, settled._shared->Error);
    });
}

void PromiseBase::FollowAll(const std::vector<const PromiseBase*>& sources,
                            std::any (*collect)(std::vector<std::any>&)) const {
    struct Tally {
        std::vector<std::any> Values;
        size_t Missing;
    };
    // Shared by the continuations of all sources. If three sources resolve in the order 2, 0, 1,
    // each fills its own slot while Missing goes 3, 2, 1, 0, and the last one collects the values
    // in source order. After a rejection Missing can't reach 0, and further rejections are ignored
    // by Settle.
    const auto tally = std::make_shared<Tally>(std::vector<std::any>(sources.size()), sources.size());
    // Without sources no continuation would ever run to resolve this.
    if (sources.empty()) {
        ResolveWith(collect(tally->Values));
    }
    for (size_t index = 0; index < sources.size(); ++index) {
        sources[index]->WhenSettled([self = *this, tally, index, collect](const PromiseBase& source) {
            if (source.IsRejected()) {
                self.Reject(source.GetError());
                return;
            }
            tally->Values[index] = source.GetAnyValue();
            if (--tally->Missing == 0) {
                self.ResolveWith(collect(tally->Values));
            }
        });
    }
}

void PromiseBase::Settle(PromiseState state, std::any value, std::exception_ptr error) const {
    if (!IsPending()) {
        return;
    }
    // A continuation may replace or destroy the handle that this was called on.
    const PromiseBase self = *this;
    _shared->State = state;
    _shared->Value = std::move(value);
    _shared->Error = std::move(error);
    // The state is settled and the list emptied before the first call, so a continuation added
    // from inside this loop runs at once and doesn't change the vector being walked.
    for (const auto& continuation : std::exchange(_shared->Continuations, {})) {
        continuation(self);
    }
}

void PromiseBase::WhenSettled(std::function<void(const PromiseBase&)> continuation) const {
    _shared->IsHandled = true;
    if (IsPending()) {
        _shared->Continuations.push_back(std::move(continuation));
    } else {
        // The new handle keeps the state alive if the continuation drops the one this was called
        // on.
        continuation(PromiseBase(*this));
    }
}

}  // namespace Engine
