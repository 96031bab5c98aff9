#pragma once

#include <any>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"

namespace Engine {

enum class PromiseState { Pending, Rejected, Resolved };

/// The `what()` of a stored exception.
std::string MessageOf(const std::exception_ptr& error);

/// The part of `Promise` that does not depend on its value.
class PromiseBase {
public:
    /// There is no moving, so that a handle is never empty.
    PromiseBase(const PromiseBase&) = default;
    PromiseBase& operator=(const PromiseBase&) = default;
    ~PromiseBase();

    PromiseState GetState() const;
    bool IsPending() const { return GetState() == PromiseState::Pending; }
    bool IsResolved() const { return GetState() == PromiseState::Resolved; }
    bool IsRejected() const { return GetState() == PromiseState::Rejected; }
    bool IsDone() const { return !IsPending(); }

    void Reject(std::exception_ptr error) const;
    /// Rejects with a plain `std::runtime_error`.
    void Reject(const std::string& message) const;
    /// To pass on an exception that was caught as a base class, use `std::current_exception()`, which keeps its type.
    template <std::derived_from<std::exception> Error>
    void Reject(const Error& error) const {
        Reject(std::make_exception_ptr(error));
    }

    /// Empty unless it is rejected. Reading the error counts as handling it.
    std::exception_ptr GetError() const;
    /// Says that nobody needs to hear of a rejection, so that it is not logged.
    void IgnoreRejection() const;

    /// Whether both are handles to one promise.
    bool operator==(const PromiseBase&) const = default;

protected:
    /// Settles `next` from the settled `source`.
    using Step = std::function<void(const PromiseBase& source, const PromiseBase& next)>;

    PromiseBase();

    void ResolveWith(std::any value) const;
    /// Throws the error of a rejected promise, and `std::logic_error` while it is pending.
    const std::any& GetAnyValue() const;

    /// Runs `step` once this is settled, if its owner still lives. An exception in the step rejects `next`.
    void Continue(Lifetime owner, const PromiseBase& next, Step step) const;
    /// Settles this as `source` is or will be settled.
    void Follow(const PromiseBase& source) const;
    /// Resolves this with what `collect` answers once all are resolved, or rejects it with the first error.
    void FollowAll(const std::vector<const PromiseBase*>& sources, std::any (*collect)(std::vector<std::any>&)) const;

private:
    template <class T>
    friend class Promise;
    struct Shared;

    void Settle(PromiseState state, std::any value, std::exception_ptr error) const;
    void WhenSettled(std::function<void(const PromiseBase&)> continuation) const;

    std::shared_ptr<Shared> _shared;
};

}  // namespace Engine
