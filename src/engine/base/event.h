#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/guarded.h"
#include "engine/base/owner.h"

namespace Engine {

/// Tells one member function from another. All zero for a listener that is not a member function.
using MethodKey = std::array<std::uintptr_t, 2>;

template <class Method>
MethodKey KeyOfMethod(Method method) {
    if constexpr (std::is_member_function_pointer_v<Method>) {
        return std::bit_cast<MethodKey>(method);
    } else {
        return {};
    }
}

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
public:
    /// Takes the owner that it was added with, so that a listener that is a member function keeps only its method and
    /// fits inside the `std::function` itself: a delivery then reads each listener's entry and its owner, not a block
    /// of its own besides.
    using Callback = std::function<void(const Owner* owner, const void* arguments)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { Clear(); }

    void Add(const Owner* owner, MethodKey method, Callback callback);
    void Remove(const Owner* owner, MethodKey method);
    void RemoveAllOf(const Owner* owner);
    void Clear();

    /// A listener may destroy the list; the delivery then ends.
    void Deliver(const void* arguments);

    /// The owners of the living listeners, in order.
    std::vector<const Owner*> GetOwners() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};

/// Calls a member function or a callable of `owner` with the arguments, or without them if it takes none.
/// The arguments keep the event's own types, so an event of `T&` hands its listeners a `T` that they may change.
template <class OwnerType, class Listener, class... Args>
auto CallListener(OwnerType* owner, Listener& listener, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
        if constexpr (std::is_invocable_v<Listener&, OwnerType*, Args...>) {
            return (owner->*listener)(std::forward<Args>(args)...);
        } else {
            return (owner->*listener)();
        }
    } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
        return listener(std::forward<Args>(args)...);
    } else {
        return listener();
    }
}

/// The owner that a listener was added with, as the type that it was added as.
template <class OwnerType>
OwnerType* OwnerAs(const Owner* owner) {
    return static_cast<OwnerType*>(const_cast<Owner*>(owner));
}

/// A list of listeners, each ending with its owner.
///
///     button->OnClick.Add(this, &PauseWindow::OnResumeClick);
///     button->OnClick.Add(this, [this] { Hide(); });
///
/// Listeners run in the order in which they were added. One added during a delivery misses it, one removed is not
/// called, and an exception in one is logged without keeping the others from running.
template <class... Args>
class Event {
public:
    /// Adding the same member function of the same owner again changes nothing.
    template <class OwnerType, class Listener>
    void Add(OwnerType* owner, Listener listener) {
        const MethodKey key = KeyOfMethod(listener);
        auto deliver = [listener = std::move(listener)](const Owner* holder, const void* arguments) mutable {
            const auto call = [&](const Args&... args) { CallListener(OwnerAs<OwnerType>(holder), listener, args...); };
            std::apply(call, *static_cast<const Arguments*>(arguments));
        };
        _listeners.Add(owner, key, std::move(deliver));
    }

    template <class Method>
    void Remove(const Owner* owner, Method method) {
        _listeners.Remove(owner, KeyOfMethod(method));
    }

    void Remove(const Owner* owner) { _listeners.RemoveAllOf(owner); }
    void Clear() { _listeners.Clear(); }
    /// The owners of the living listeners, in order; an owner with several listeners is named for each.
    std::vector<const Owner*> GetOwners() const { return _listeners.GetOwners(); }

    void Invoke(const Args&... args) {
        const Arguments arguments(args...);
        _listeners.Deliver(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    ListenerList _listeners;
};

}  // namespace Engine
