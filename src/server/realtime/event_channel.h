#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
/// a read and never an event. The polls that wake together are read together, in one statement, so that an event
/// sent to a crowd costs one read and not one for each of them.
class EventChannel {
public:
    using Answer = std::function<void(Reply reply)>;
    /// Takes what is to hear that the poll's client left.
    using WhenGone = std::function<void(std::function<void()> gone)>;
    /// Runs work on a thread that may wait for the database.
    using Post = std::function<void(std::function<void()> work)>;

    /// A hold of 0 answers every poll at once, as a run that must repeat exactly needs.
    EventChannel(Backend& backend, EventWakeups& wakeups, std::chrono::seconds hold, Post post);

    /// A held poll whose client leaves is let go at once, unanswered.
    void Poll(std::string session, std::string body, Answer answer, const WhenGone& whenGone = {});

    size_t CountHeld() const { return _held->CountHeld(); }

private:
    struct Waiting;
    /// A held poll that is to read the events table again.
    struct Reading {
        std::shared_ptr<Waiting> Poll;
        HeldPolls::Ticket Ticket;
    };
    /// That a player had no event past the cursor when a read that began at the mark, at that time, answered it.
    struct Settled {
        std::int64_t Cursor = 0;
        HeldPolls::Mark Mark = 0;
        HeldPolls::Clock::time_point When;
    };
    struct KnownSession {
        std::string ProfileId;
        std::int64_t CheckedAt = 0;
    };

    void ReadFirst(const std::shared_ptr<Waiting>& poll);
    /// Holds the poll, then reads once, since an event stored before the hold had its wake-up before anyone listened.
    void HoldAndRead(const std::shared_ptr<Waiting>& poll, std::optional<HeldPolls::Mark> settledAt = std::nullopt);
    void LetGo(Waiting& poll);
    void Queue(std::shared_ptr<Waiting> poll, const HeldPolls::Ticket& ticket);
    /// Until no held poll waits for a read, one batch at a time, with more readers started while many wait.
    void ReadQueued();
    void ReadBatch(const std::vector<Reading>& batch);

    /// Remembered for the poll that the answer's client sends next, which then need not read again unless a wake-up
    /// came since.
    void Settle(const std::string& profileId, const Settled& settled);
    /// Once, for a poll after that cursor.
    std::optional<HeldPolls::Mark> TakeSettled(const std::string& profileId, std::int64_t after);

    /// The player of a session that the database found good a short while ago.
    std::optional<std::string> FindKnownSession(const std::string& session);
    void RememberSession(const std::string& session, const std::string& profileId);

    Backend& _backend;
    std::chrono::seconds _hold;
    Post _post;
    /// Shared with the wake-ups' listener, which may outlive the channel.
    std::shared_ptr<HeldPolls> _held = std::make_shared<HeldPolls>();
    std::mutex _queueMutex;
    std::vector<Reading> _queued;
    int _readers = 0;
    std::mutex _sessionsMutex;
    std::unordered_map<std::string, KnownSession> _knownSessions;
    std::int64_t _lastSweep = 0;
    std::mutex _settledMutex;
    std::unordered_map<std::string, Settled> _settled;
    HeldPolls::Clock::time_point _lastSettledSweep;
};

}  // namespace Server
