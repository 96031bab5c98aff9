#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/type_id.h"

namespace Engine {

/// Carries plain records to whoever listens for their exact type, at once and in subscription order.
///
///     _signalBus->Subscribe(this, &Well::OnResourceChanged);
///     _signalBus->Subscribe<LocalizationChangedSignal>(this, &Window::Localize);
///     _signalBus->Fire(WellFilledSignal{this});
///
/// Every scope has a bus. A signal type belongs to the nearest scope that declares it, and firing or subscribing from a
/// scope below goes up to that one. Delivery follows the rules of `Event`.
class SignalBus {
public:
    struct Subscription {
        TypeId Signal;
        const Owner* Subscriber;
    };

    explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}

    template <class... Signals>
    void Declare() {
        (Declare(TypeOf<Signals>()), ...);
    }

    template <class Signal>
    bool IsDeclared() const {
        return Find(TypeOf<Signal>()) != nullptr;
    }

    /// Harmless when nobody listens or no scope declares the type.
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        if (ListenerList* listeners = Find(TypeOf<Signal>())) {
            listeners->Deliver(&signal);
        }
    }

    /// The subscription ends with its owner. Subscribing the same member function again changes nothing; subscribing
    /// to an undeclared type is logged as an error.
    template <class OwnerType, class Class, class Signal>
    void Subscribe(OwnerType* owner, void (Class::*method)(const Signal&)) {
        Listen<Signal>(owner, method);
    }

    /// For a lambda, or a member function that does not take the signal.
    template <class Signal, class OwnerType, class Listener>
    void Subscribe(OwnerType* owner, Listener listener) {
        Listen<Signal>(owner, std::move(listener));
    }

    template <class Class, class Signal>
    void Unsubscribe(const Owner* owner, void (Class::*method)(const Signal&)) {
        if (ListenerList* listeners = Find(TypeOf<Signal>())) {
            listeners->Remove(owner, KeyOfMethod(method));
        }
    }

    /// Ends all of the owner's subscriptions to this type.
    template <class Signal>
    void Unsubscribe(const Owner* owner) {
        if (ListenerList* listeners = Find(TypeOf<Signal>())) {
            listeners->RemoveAllOf(owner);
        }
    }

    /// Ends all of the owner's subscriptions, here and in the scopes above, while it lives on.
    void UnsubscribeAll(const Owner* owner);

    /// The subscriptions to the types that this scope declares, by type name.
    std::vector<Subscription> GetSubscriptions() const;

private:
    struct Channel {
        TypeId Signal;
        std::unique_ptr<ListenerList> Listeners;
    };

    template <class Signal, class OwnerType, class Listener>
    void Listen(OwnerType* owner, Listener listener) {
        const MethodKey key = KeyOfMethod(listener);
        auto deliver = [listener = std::move(listener)](const Owner* holder, const void* signal) mutable {
            CallListener(OwnerAs<OwnerType>(holder), listener, *static_cast<const Signal*>(signal));
        };
        Add(TypeOf<Signal>(), owner, key, std::move(deliver));
    }

    void Declare(TypeId signal);
    void Add(TypeId signal, const Owner* owner, MethodKey method, ListenerList::Callback callback);
    ListenerList* Find(TypeId signal) const;

    SignalBus* _parent;
    /// Sorted by type.
    std::vector<Channel> _channels;
};

}  // namespace Engine
