/*
 * Keeps held polls in a map by player and ticket number, with a second index ordered by end time,
 * both under one mutex. A wake-up copies the callbacks it needs under the lock and calls them
 * after releasing it, and the ending thread does likewise with the holds that ran out. Whoever
 * gets a poll out through `Take`, a canceller or the ending thread, is the only one to get it,
 * which settles races between an answer and the end of a hold.
 */
#include "server/realtime/held_polls.h"

#include <vector>

namespace Server {

namespace {

constexpr auto EndingInterval = std::chrono::milliseconds(100);
/// Longer than any read that asks whether a wake-up came since it began, and than the hold that follows it.
constexpr auto WakeMemory = std::chrono::minutes(2);

}  // namespace

HeldPolls::HeldPolls() : _ender(std::bind_front(&HeldPolls::EndHolds, this)) {}

// The thread is the last member, so it is stopped and joined before the maps and the mutex that it
// uses are destroyed.
HeldPolls::~HeldPolls() = default;

HeldPolls::Ticket HeldPolls::Hold(std::string profileId, Clock::time_point end, Woken woken, Ended ended) {
    const std::lock_guard lock(_mutex);
    return HoldLocked(std::move(profileId), end, std::move(woken), std::move(ended));
}

HeldPolls::Holding HeldPolls::HoldIfQuiet(std::string profileId, Clock::time_point end, Woken woken, Ended ended,
                                          Mark since) {
    const std::lock_guard lock(_mutex);
    const auto wake = _lastWakes.find(profileId);
    // With a mark of 7, a wake-up numbered 7 was counted before the mark and leaves the player
    // quiet, while one numbered 8 does not.
    const bool isQuiet = _everyoneWokenAt <= since && (wake == _lastWakes.end() || wake->second.At <= since);
    return {.Held = HoldLocked(std::move(profileId), end, std::move(woken), std::move(ended)), .IsQuiet = isQuiet};
}

HeldPolls::Mark HeldPolls::MarkNow() const {
    const std::lock_guard lock(_mutex);
    return _wakes;
}

HeldPolls::Ticket HeldPolls::HoldLocked(std::string profileId, Clock::time_point end, Woken woken, Ended ended) {
    Ticket ticket{.ProfileId = std::move(profileId), .Number = ++_lastNumber};
    _byProfile[ticket.ProfileId].emplace(ticket.Number, Held{.OnWoken = std::move(woken), .OnEnded = std::move(ended)});
    // `Cancel` leaves this entry behind; the ending thread drops it when its time comes.
    _ends.emplace(end, ticket);
    ++_heldCount;
    return ticket;
}

bool HeldPolls::Cancel(const Ticket& ticket) {
    const std::lock_guard lock(_mutex);
    return Take(ticket).has_value();
}

void HeldPolls::Wake(std::span<const std::string> profileIds) {
    std::vector<std::pair<Ticket, Woken>> woken;
    {
        const std::lock_guard lock(_mutex);
        const LastWake wake{.At = ++_wakes, .When = Clock::now()};
        for (const std::string& profileId : profileIds) {
            // Noted even when the player has no held poll, since a read under way may ask for it
            // later in `HoldIfQuiet`.
            _lastWakes.insert_or_assign(profileId, wake);
            const auto found = _byProfile.find(profileId);
            if (found == _byProfile.end()) {
                continue;
            }
            for (const auto& [number, held] : found->second) {
                // The callback is copied because the poll may be taken out once the lock is free,
                // so a callback can still run just after its poll was cancelled.
                woken.emplace_back(Ticket{.ProfileId = profileId, .Number = number}, held.OnWoken);
            }
        }
    }
    Tell(woken);
}

void HeldPolls::WakeAll() {
    std::vector<std::pair<Ticket, Woken>> woken;
    {
        const std::lock_guard lock(_mutex);
        _everyoneWokenAt = ++_wakes;
        for (const auto& [profileId, polls] : _byProfile) {
            for (const auto& [number, held] : polls) {
                woken.emplace_back(Ticket{.ProfileId = profileId, .Number = number}, held.OnWoken);
            }
        }
    }
    Tell(woken);
}

void HeldPolls::Tell(const std::vector<std::pair<Ticket, Woken>>& woken) {
    for (const auto& [ticket, tell] : woken) {
        tell(ticket);
    }
}

size_t HeldPolls::CountHeld() const {
    const std::lock_guard lock(_mutex);
    return _heldCount;
}

void HeldPolls::EndHolds(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        // The condition never holds, so the wait lasts the whole interval unless a stop is
        // requested, which cuts it short.
        _stopping.wait_for(lock, stop, EndingInterval, [] { return false; });
        std::vector<Ended> ended;
        const Clock::time_point now = Clock::now();
        while (!_ends.empty() && _ends.begin()->first <= now) {
            // Nothing comes back for a poll that was cancelled earlier, and then only its entry in
            // the index goes.
            if (std::optional<Held> held = Take(_ends.begin()->second)) {
                ended.push_back(std::move(held->OnEnded));
            }
            _ends.erase(_ends.begin());
        }
        ForgetOldWakes(now);
        // Told outside the lock, so that an answer may hold a poll again.
        lock.unlock();
        for (const Ended& end : ended) {
            end();
        }
        lock.lock();
    }
}

void HeldPolls::ForgetOldWakes(Clock::time_point now) {
    // Sweeps at most every 30 seconds, so that the whole map is not walked ten times a second.
    if (now - _lastForgetting < WakeMemory / 4) {
        return;
    }
    std::erase_if(_lastWakes, [now](const auto& entry) { return now - entry.second.When > WakeMemory; });
    _lastForgetting = now;
}

std::optional<HeldPolls::Held> HeldPolls::Take(const Ticket& ticket) {
    const auto profile = _byProfile.find(ticket.ProfileId);
    if (profile == _byProfile.end()) {
        return std::nullopt;
    }
    const auto poll = profile->second.find(ticket.Number);
    if (poll == profile->second.end()) {
        return std::nullopt;
    }
    Held held = std::move(poll->second);
    profile->second.erase(poll);
    // A player without held polls keeps no entry, so the map does not grow with everyone who ever
    // polled.
    if (profile->second.empty()) {
        _byProfile.erase(profile);
    }
    --_heldCount;
    return held;
}

}  // namespace Server
