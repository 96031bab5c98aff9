/*
 * Keeps one list of listeners for each declared signal type and leads subscriptions and signals to
 * the nearest bus up the parent chain that declares theirs. Firing, subscribing and unsubscribing
 * from one type all go through `Find`, so a declaration has to come first. The parent is held by
 * plain pointer and must outlive the bus.
 */
#include "engine/container/signal_bus.h"

#include <algorithm>

#include "engine/base/console.h"

namespace Engine {

void SignalBus::UnsubscribeAll(const Owner* owner) {
    // A subscription made here may be stored in any bus above, so the whole chain is walked.
    for (SignalBus* bus = this; bus; bus = bus->_parent) {
        for (const Channel& channel : bus->_channels) {
            channel.Listeners->RemoveAllOf(owner);
        }
    }
}

std::vector<SignalBus::Subscription> SignalBus::GetSubscriptions() const {
    std::vector<Subscription> subscriptions;
    for (const Channel& channel : _channels) {
        for (const Owner* owner : channel.Listeners->GetOwners()) {
            subscriptions.push_back({channel.Signal, owner});
        }
    }
    std::ranges::stable_sort(subscriptions, {}, [](const Subscription& entry) { return entry.Signal->Name; });
    return subscriptions;
}

void SignalBus::Declare(TypeId signal) {
    // Inserting at the lower bound keeps the channels sorted, as the binary search in `Find`
    // requires. Declaring a type again leaves its listeners alone.
    const auto place = std::ranges::lower_bound(_channels, signal, {}, &Channel::Signal);
    if (place == _channels.end() || place->Signal != signal) {
        _channels.insert(place, {signal, std::make_unique<ListenerList>()});
    }
}

void SignalBus::Add(TypeId signal, const Owner* owner, MethodKey method, ListenerList::Callback callback) {
    if (ListenerList* listeners = Find(signal)) {
        listeners->Add(owner, method, std::move(callback));
        return;
    }
    Console::Error(NameOf(typeid(*owner)) + " subscribes to " + std::string(signal->Name) +
                   ", which no scope that it can see declares");
}

// The lowest declaration wins. Subscriptions made before a lower bus declared the type stay in the
// upper list.
ListenerList* SignalBus::Find(TypeId signal) const {
    for (const SignalBus* bus = this; bus; bus = bus->_parent) {
        const auto found = std::ranges::lower_bound(bus->_channels, signal, {}, &Channel::Signal);
        if (found != bus->_channels.end() && found->Signal == signal) {
            return found->Listeners.get();
        }
    }
    return nullptr;
}

}  // namespace Engine
