#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/realtime/held_polls.h"
#include "server/reply.h"

namespace Server {

class Backend;
class EventWakeups;

/// Serves the real-time channel, "POST /backend/realtime/poll" with {"after": cursor}: at once when events wait after
/// the cursor, or when the poll has none; else once the player's events are announced or the hold ends, with the
/// cursor unchanged. Each answer's data also tells "waitSeconds", how long the next poll may be held.
///
/// The events table stays the only record: a poll that is woken reads it again, so a lost or doubled wake-up costs
/// a read and never an event.
class EventChannel {
public:
    using Answer = std::function<void(Reply reply)>;
    /// Runs work on a thread that may wait for the database.
    using Post = std::function<void(std::function<void()> work)>;

    /// A hold of 0 answers every poll at once, as a run that must repeat exactly needs.
    EventChannel(Backend& backend, EventWakeups& wakeups, std::chrono::seconds hold, Post post);

    void Poll(std::string session, std::string body, Answer answer);

    size_t CountHeld() const { return _held->CountHeld(); }

private:
    struct Waiting;

    void Read(const std::shared_ptr<Waiting>& poll);

    Backend& _backend;
    std::chrono::seconds _hold;
    Post _post;
    /// Shared with the wake-ups' listener, which may outlive the channel.
    std::shared_ptr<HeldPolls> _held = std::make_shared<HeldPolls>();
};

}  // namespace Server
