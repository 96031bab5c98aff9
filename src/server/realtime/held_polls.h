#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>

namespace Server {

/// The polls of the real-time channel that found no event, each kept until it is answered or its hold ends. One thread
/// ends the holds, ten times a second, so that a held poll costs no timer of its own.
class HeldPolls {
public:
    using Clock = std::chrono::steady_clock;

    struct Ticket {
        std::string ProfileId;
        std::uint64_t Number = 0;
    };
    /// Counts the wake-ups, so that a read that took it before it began can later tell whether one came since.
    using Mark = std::uint64_t;
    struct Holding {
        Ticket Held;
        bool IsQuiet = false;
    };

    /// Hears each wake-up of its player while the poll is held, which stays held: a wake-up only says that the poll
    /// may have events to read, and whoever answers it takes it out first with `Cancel`.
    using Woken = std::function<void(const Ticket& ticket)>;
    /// Hears the end of the hold once, on the ending thread, unless the poll was taken out before.
    using Ended = std::function<void()>;

    HeldPolls();
    /// The polls still held are dropped unanswered.
    ~HeldPolls();

    Ticket Hold(std::string profileId, Clock::time_point end, Woken woken, Ended ended);
    /// Holds it in the same way, and tells whether no wake-up of the player came after the mark. Both happen under
    /// one lock, so that no wake-up comes between them unheard.
    Holding HoldIfQuiet(std::string profileId, Clock::time_point end, Woken woken, Ended ended, Mark since);
    Mark MarkNow() const;
    /// True when the poll was still held; it is then taken out and hears nothing more.
    bool Cancel(const Ticket& ticket);
    /// Tells the held polls of these players, outside the lock, so that they may cancel themselves.
    void Wake(std::span<const std::string> profileIds);
    /// The same for every held poll.
    void WakeAll();

    size_t CountHeld() const;

private:
    struct Held {
        Woken OnWoken;
        Ended OnEnded;
    };
    using Polls = std::map<std::uint64_t, Held>;

    Ticket HoldLocked(std::string profileId, Clock::time_point end, Woken woken, Ended ended);
    void EndHolds(std::stop_token stop);
    /// Drops the wake-ups that no read that is still to be told of can have begun before. The lock is held.
    void ForgetOldWakes(Clock::time_point now);
    /// The held poll, taken out, or nothing. The lock is held.
    std::optional<Held> Take(const Ticket& ticket);
    /// Calls outside the lock.
    static void Tell(const std::vector<std::pair<Ticket, Woken>>& woken);

    mutable std::mutex _mutex;
    std::unordered_map<std::string, Polls> _byProfile;
    /// Also of polls that were answered since.
    std::multimap<Clock::time_point, Ticket> _ends;
    std::uint64_t _lastNumber = 0;
    struct LastWake {
        Mark At = 0;
        Clock::time_point When;
    };
    Mark _wakes = 0;
    Mark _everyoneWokenAt = 0;
    std::unordered_map<std::string, LastWake> _lastWakes;
    Clock::time_point _lastForgetting;
    size_t _heldCount = 0;
    std::condition_variable_any _stopping;
    std::jthread _ender;
};

}  // namespace Server
