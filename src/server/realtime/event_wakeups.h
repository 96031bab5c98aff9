#pragma once

#include <functional>
#include <span>
#include <string>

namespace Server {

/// Tells the connections that wait for a player's events that new ones are stored, in whichever process holds them.
///
/// The events table stays the only record of what was sent: a wake-up carries no event, so one that is lost or comes
/// twice costs a read and never an event. A waiting connection reads everything after its cursor when woken.
class EventWakeups {
public:
    using Listener = std::function<void(std::span<const std::string> profileIds)>;
    using MissedListener = std::function<void()>;

    virtual ~EventWakeups() = default;

    /// Called once the write that stored events for the players is durable, once for all of them, so that an event
    /// sent to a crowd costs one announcement and not one each.
    virtual void Announce(std::span<const std::string> profileIds) = 0;
    /// The listener hears every announcement, made in this process or in another on the same database, on a thread
    /// of the implementation's choosing; it must return quickly.
    virtual void Listen(Listener listener) = 0;
    /// The listener hears that announcements may have gone by unheard, as while the database could not be reached,
    /// so that every waiting connection reads again.
    virtual void ListenForMissed(MissedListener /*listener*/) {}
};

}  // namespace Server
