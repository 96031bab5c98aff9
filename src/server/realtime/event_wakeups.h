#pragma once

#include <functional>
#include <string_view>

namespace Server {

/// Tells the connections that wait for a player's events that new ones are stored, in whichever process holds them.
///
/// The events table stays the only record of what was sent: a wake-up carries no event, so one that is lost or comes
/// twice costs a read and never an event. A waiting connection reads everything after its cursor when woken.
class EventWakeups {
public:
    using Listener = std::function<void(std::string_view profileId)>;

    virtual ~EventWakeups() = default;

    /// Called once the write that stored events for the player is durable.
    virtual void Announce(std::string_view profileId) = 0;
    /// The listener hears every announcement, made in this process or in another on the same database, on a thread
    /// of the implementation's choosing; it must return quickly.
    virtual void Listen(Listener listener) = 0;
};

}  // namespace Server
