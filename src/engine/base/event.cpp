/*
 * Keeps an event's listeners and delivers to them while they may add or remove others or destroy
 * the list itself. Removal ends an entry's lifetime at once, but entries are erased only when no
 * delivery is running, so the indexes of a running loop stay valid.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace Engine {

struct ListenerList::State {
    struct Listener {
        const Owner* Holder;
        MethodKey Method;
        Lifetime Life;
        Callback Call;
    };

    /// Entries only end during a delivery; they are erased once none is under way.
    template <class Predicate>
    void EndWhere(Predicate matches) {
        for (const auto& listener : Listeners) {
            if (matches(*listener)) {
                listener->Life = {};
            }
        }
        Compact();
    }

    void Compact() {
        if (Deliveries == 0) {
            std::erase_if(Listeners, [](const auto& listener) { return !listener->Life.IsAlive(); });
        }
    }

    bool Has(const Owner* owner, MethodKey method) const {
        return std::ranges::any_of(Listeners, [&](const auto& listener) {
            return listener->Holder == owner && listener->Method == method && listener->Life.IsAlive();
        });
    }

    // Held by pointer, so the reference to a running listener survives when the vector grows
    // because that listener adds another.
    std::vector<std::unique_ptr<Listener>> Listeners;
    // A count, not a flag: a listener may set off the event again, and the end of the inner
    // delivery must not let entries be erased under the outer loop.
    int Deliveries = 0;
};

void ListenerList::Add(const Owner* owner, MethodKey method, Callback callback) {
    if (!_state) {
        _state = std::make_shared<State>();
    }
    // An all-zero key, as a lambda has, is never taken for a duplicate, so adding one twice makes
    // two entries.
    if (method != MethodKey{} && _state->Has(owner, method)) {
        return;
    }
    // A list that is seldom delivered must not collect the listeners of every scene gone by.
    if (_state->Listeners.size() == _state->Listeners.capacity()) {
        _state->Compact();
    }
    _state->Listeners.push_back(
        std::make_unique<State::Listener>(owner, method, owner->GetLifetime(), std::move(callback)));
}

void ListenerList::Remove(const Owner* owner, MethodKey method) {
    if (_state) {
        _state->EndWhere([&](const auto& listener) { return listener.Holder == owner && listener.Method == method; });
    }
}

void ListenerList::RemoveAllOf(const Owner* owner) {
    if (_state) {
        _state->EndWhere([&](const auto& listener) { return listener.Holder == owner; });
    }
}

void ListenerList::Clear() {
    if (_state) {
        _state->EndWhere([](const auto&) { return true; });
    }
}

void ListenerList::Deliver(const void* arguments) {
    // This copy keeps the state alive if a listener destroys the list; the destructor's Clear has
    // then ended every entry, so the loop calls no more of them.
    const std::shared_ptr<State> state = _state;
    if (!state) {
        return;
    }
    bool hasEnded = false;
    ++state->Deliveries;
    // The count is fixed up front: with 3 listeners, a fourth added by the first waits for the
    // next delivery.
    for (size_t index = 0, count = state->Listeners.size(); index < count; ++index) {
        State::Listener& listener = *state->Listeners[index];
        if (listener.Life.IsAlive()) {
            Guarded([&] { listener.Call(listener.Holder, arguments); });
        }
        hasEnded |= !listener.Life.IsAlive();
    }
    --state->Deliveries;
    if (hasEnded) {
        state->Compact();
    }
}

std::vector<const Owner*> ListenerList::GetOwners() const {
    std::vector<const Owner*> owners;
    if (_state) {
        for (const auto& listener : _state->Listeners) {
            if (listener->Life.IsAlive()) {
                owners.push_back(listener->Holder);
            }
        }
    }
    return owners;
}

}  // namespace Engine
