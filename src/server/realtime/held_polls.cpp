#include "server/realtime/held_polls.h"

#include <vector>

namespace Server {

namespace {

constexpr auto EndingInterval = std::chrono::milliseconds(100);

}  // namespace

HeldPolls::HeldPolls() : _ender(std::bind_front(&HeldPolls::EndHolds, this)) {}

HeldPolls::~HeldPolls() = default;

HeldPolls::Ticket HeldPolls::Hold(std::string profileId, Clock::time_point end, Release release) {
    const std::lock_guard lock(_mutex);
    Ticket ticket{.ProfileId = std::move(profileId), .Number = ++_lastNumber};
    _byProfile[ticket.ProfileId].emplace(ticket.Number, std::move(release));
    _ends.emplace(end, ticket);
    ++_heldCount;
    return ticket;
}

bool HeldPolls::Cancel(const Ticket& ticket) {
    const std::lock_guard lock(_mutex);
    return static_cast<bool>(Take(ticket));
}

void HeldPolls::Wake(std::string_view profileId) {
    Polls woken;
    {
        const std::lock_guard lock(_mutex);
        const auto found = _byProfile.find(std::string(profileId));
        if (found == _byProfile.end()) {
            return;
        }
        woken = std::move(found->second);
        _byProfile.erase(found);
        _heldCount -= woken.size();
    }
    for (const auto& [number, release] : woken) {
        release(true);
    }
}

size_t HeldPolls::CountHeld() const {
    const std::lock_guard lock(_mutex);
    return _heldCount;
}

void HeldPolls::EndHolds(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        _stopping.wait_for(lock, stop, EndingInterval, [] { return false; });
        std::vector<Release> ended;
        const Clock::time_point now = Clock::now();
        while (!_ends.empty() && _ends.begin()->first <= now) {
            if (Release release = Take(_ends.begin()->second)) {
                ended.push_back(std::move(release));
            }
            _ends.erase(_ends.begin());
        }
        // Released outside the lock, so that a release may hold a poll again.
        lock.unlock();
        for (const Release& release : ended) {
            release(false);
        }
        lock.lock();
    }
}

HeldPolls::Release HeldPolls::Take(const Ticket& ticket) {
    const auto profile = _byProfile.find(ticket.ProfileId);
    if (profile == _byProfile.end()) {
        return {};
    }
    const auto poll = profile->second.find(ticket.Number);
    if (poll == profile->second.end()) {
        return {};
    }
    Release release = std::move(poll->second);
    profile->second.erase(poll);
    if (profile->second.empty()) {
        _byProfile.erase(profile);
    }
    --_heldCount;
    return release;
}

}  // namespace Server
