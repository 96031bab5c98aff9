#pragma once

#include <mutex>
#include <vector>

#include "server/realtime/event_wakeups.h"

namespace Server {

/// For a database that only this process uses: an announcement reaches the listeners on the announcer's thread.
class LocalEventWakeups final : public EventWakeups {
public:
    void Announce(std::span<const std::string> profileIds) override;
    void Listen(Listener listener) override;

private:
    std::mutex _mutex;
    std::vector<Listener> _listeners;
};

}  // namespace Server
