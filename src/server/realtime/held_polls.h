#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace Server {

/// The polls of the real-time channel that found no event, each kept until a wake-up for its player or the end of its
/// hold. One thread ends the holds, ten times a second, so that a held poll costs no timer of its own.
class HeldPolls {
public:
    using Clock = std::chrono::steady_clock;
    /// Hears `true` at a wake-up, `false` at the end of the hold: once, on the thread of the one or the other.
    using Release = std::function<void(bool isWoken)>;

    struct Ticket {
        std::string ProfileId;
        std::uint64_t Number = 0;
    };

    HeldPolls();
    /// The polls still held are dropped unreleased.
    ~HeldPolls();

    Ticket Hold(std::string profileId, Clock::time_point end, Release release);
    /// True when the poll was still held; it is then never released.
    bool Cancel(const Ticket& ticket);
    void Wake(std::string_view profileId);

    size_t CountHeld() const;

private:
    using Polls = std::map<std::uint64_t, Release>;

    void EndHolds(std::stop_token stop);
    /// The release of the held poll, taken out, or nothing. The lock is held.
    Release Take(const Ticket& ticket);

    mutable std::mutex _mutex;
    std::unordered_map<std::string, Polls> _byProfile;
    /// Also of polls that were released or cancelled since.
    std::multimap<Clock::time_point, Ticket> _ends;
    std::uint64_t _lastNumber = 0;
    size_t _heldCount = 0;
    std::condition_variable_any _stopping;
    std::jthread _ender;
};

}  // namespace Server
