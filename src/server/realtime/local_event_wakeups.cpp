#include "server/realtime/local_event_wakeups.h"

namespace Server {

void LocalEventWakeups::Announce(std::span<const std::string> profileIds) {
    // Heard outside the lock, so that a listener may start listening again.
    std::vector<Listener> listeners;
    {
        const std::lock_guard lock(_mutex);
        listeners = _listeners;
    }
    for (const Listener& listener : listeners) {
        listener(profileIds);
    }
}

void LocalEventWakeups::Listen(Listener listener) {
    const std::lock_guard lock(_mutex);
    _listeners.push_back(std::move(listener));
}

}  // namespace Server
