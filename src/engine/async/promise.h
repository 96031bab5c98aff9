#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/promise_base.h"
#include "engine/async/promise_traits.h"
#include "engine/base/event.h"

namespace Engine {

template <class T, class OwnerType>
class PromiseChain;

/// A value, or with `Promise<>` just an outcome, that arrives later. Copies are handles to the same promise.
///
///     Promise<int> promise;  // pending
///     promise.Resolve(3);    // or promise.Reject(NotFoundException()), or promise.Reject("No such team")
///
///     _server->GetTeam(id)
///         .Then(this, [this](const Team& team) { return _server->GetScore(team); })  // waits for that promise too
///         .Then(&TeamWindow::ShowScore)                                              // same owner as the step before
///         .Catch([this](const NotFoundException&) { ShowEmpty(); })
///         .Finally([this] { HideSpinner(); });
///
/// A callback is a callable or a member function of its owner, and may leave out its parameter. Callbacks run in the
/// order in which they were added, at once if the promise is settled, and one that throws rejects the steps after it.
/// When a step's owner is gone, that step and those after it never run. Only the first settling counts. A rejection
/// that nobody handled is logged when the last handle goes.
template <class T = void>
class Promise : public PromiseBase {
public:
    using Value = T;

    Promise() = default;

    /// Forgets the value of another promise.
    template <class Other>
        requires(std::is_void_v<T> && !std::is_void_v<Other>)
    Promise(const Promise<Other>& other) {
        Follow(other);
    }

    static Promise Resolved()
        requires std::is_void_v<T>
    {
        Promise promise;
        promise.Resolve();
        return promise;
    }

    static Promise Resolved(Detail::Storable<T> value) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Error>
    static Promise Rejected(const Error& error) {
        Promise promise;
        promise.Reject(error);
        return promise;
    }

    /// Resolves, with the values in order, once all have; the first rejection rejects it.
    static auto All(const std::vector<Promise>& promises);

    void Resolve() const
        requires std::is_void_v<T>
    {
        ResolveWith({});
    }

    void Resolve(Detail::Storable<T> value) const { ResolveWith(std::move(value)); }
    /// Takes the outcome of another promise, now or when it has one.
    void SettleFrom(const Promise& source) const { Follow(source); }

    /// The value. Throws the error if it is rejected, and `std::logic_error` while it is pending.
    T GetResult() const {
        [[maybe_unused]] const std::any& value = GetAnyValue();
        if constexpr (!std::is_void_v<T>) {
            return std::any_cast<T>(value);
        }
    }

    /// Gives a promise of what the callback returns, or of what the promise that it returns gives.
    template <class OwnerType, class Callback>
    auto Then(OwnerType* owner, Callback callback) const {
        return AddThen(owner, owner->GetLifetime(), std::move(callback));
    }

    /// Handles the errors of the callback's parameter type; all of them if it takes a `std::exception_ptr` or nothing.
    /// A callback that returns a value, or a promise of one, recovers with it; otherwise the result is a `Promise<>`.
    template <class OwnerType, class Callback>
    auto Catch(OwnerType* owner, Callback callback) const {
        return AddCatch(owner, owner->GetLifetime(), std::move(callback));
    }

    /// Runs the callback either way, and passes the outcome on.
    template <class OwnerType, class Callback>
    auto Finally(OwnerType* owner, Callback callback) const {
        return AddFinally(owner, owner->GetLifetime(), std::move(callback));
    }

protected:
    template <class OwnerType, class Callback>
    auto AddThen(OwnerType* owner, const Lifetime& life, Callback callback) const;
    template <class OwnerType, class Callback>
    auto AddCatch(OwnerType* owner, const Lifetime& life, Callback callback) const;
    template <class OwnerType, class Callback>
    auto AddFinally(OwnerType* owner, const Lifetime& life, Callback callback) const;

private:
    template <class Result, class OwnerType>
    PromiseChain<Result, OwnerType> AddStep(OwnerType* owner, const Lifetime& life, Step step) const {
        PromiseChain<Result, OwnerType> next(owner, life);
        Continue(life, next, std::move(step));
        return next;
    }

    template <class Call>
    static void SettleByCalling(const PromiseBase& next, Call call) {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            next.ResolveWith({});
        } else if constexpr (std::is_base_of_v<PromiseBase, decltype(call())>) {
            next.Follow(call());
        } else {
            next.ResolveWith(call());
        }
    }
};

/// The promise that a step gives. It remembers the step's owner, so that the steps chained on it need not name it
/// again; stored or returned as a `Promise`, it forgets.
template <class T, class OwnerType>
class PromiseChain : public Promise<T> {
public:
    PromiseChain(OwnerType* owner, Lifetime life) : _owner(owner), _life(std::move(life)) {}

    using Promise<T>::Then;
    using Promise<T>::Catch;
    using Promise<T>::Finally;

    auto Then(auto callback) const { return this->AddThen(_owner, _life, std::move(callback)); }
    auto Catch(auto callback) const { return this->AddCatch(_owner, _life, std::move(callback)); }
    auto Finally(auto callback) const { return this->AddFinally(_owner, _life, std::move(callback)); }

private:
    OwnerType* _owner;
    Lifetime _life;
};

template <class T>
auto Promise<T>::All(const std::vector<Promise>& promises) {
    std::vector<const PromiseBase*> sources;
    for (const Promise& promise : promises) {
        sources.push_back(&promise);
    }
    Promise<std::conditional_t<std::is_void_v<T>, void, std::vector<Detail::Storable<T>>>> all;
    static_cast<const PromiseBase&>(all).FollowAll(sources, Detail::CollectValues<T>);
    return all;
}

template <class T>
template <class OwnerType, class Callback>
auto Promise<T>::AddThen(OwnerType* owner, const Lifetime& life, Callback callback) const {
    auto call = [owner, callback = std::move(callback)](const PromiseBase& source) mutable {
        if constexpr (std::is_void_v<T>) {
            return CallListener(owner, callback);
        } else {
            return CallListener(owner, callback, std::any_cast<const T&>(source.GetAnyValue()));
        }
    };
    using Result = Detail::Flattened<decltype(call(*this))>;
    return AddStep<Result>(owner, life,
                           [call = std::move(call)](const PromiseBase& source, const PromiseBase& next) mutable {
                               if (source.IsRejected()) {
                                   next.Follow(source);
                               } else {
                                   SettleByCalling(next, [&] { return call(source); });
                               }
                           });
}

template <class T>
template <class OwnerType, class Callback>
auto Promise<T>::AddCatch(OwnerType* owner, const Lifetime& life, Callback callback) const {
    using Error = Detail::CaughtBy<Callback>;
    using Result = Detail::Flattened<decltype(CallListener(owner, callback, std::declval<const Error&>()))>;
    static_assert(std::is_void_v<Result> || std::is_same_v<Result, T>, "Catch returns the promise's type or nothing");
    return AddStep<Result>(
        owner, life,
        [owner, callback = std::move(callback)](const PromiseBase& source, const PromiseBase& next) mutable {
            if (source.IsResolved()) {
                next.Follow(source);
                return;
            }
            Detail::CatchAs<Error>(source.GetError(), [&](const Error& error) {
                SettleByCalling(next, [&] { return CallListener(owner, callback, error); });
            });
        });
}

template <class T>
template <class OwnerType, class Callback>
auto Promise<T>::AddFinally(OwnerType* owner, const Lifetime& life, Callback callback) const {
    return AddStep<T>(
        owner, life,
        [owner, callback = std::move(callback)](const PromiseBase& source, const PromiseBase& next) mutable {
            CallListener(owner, callback);
            next.Follow(source);
        });
}

}  // namespace Engine
