#include "server/realtime/event_channel.h"

#include <atomic>
#include <iostream>
#include <utility>

#include "engine/data/json.h"
#include "server/backend/backend.h"
#include "server/realtime/event_wakeups.h"
#include "server/services/realtime.h"

namespace Server {

namespace {

using Engine::Json;

constexpr std::string_view PollOperation = "realtime/poll";

/// A session ends only after a day unused, and a check renews one that was last used over an hour before, so one
/// that was good a few minutes ago still is: the poll that comes again at once on its connection, as every poll
/// after an answer does, need not ask the database.
constexpr std::int64_t SessionTrustMilliseconds = 5 * 60'000;

/// A crowd woken together is read in parts of this size, on several threads at once where the database serves
/// several readers, so that the first of them are answered while the rest are read.
constexpr size_t MostInOneRead = 125;
constexpr int MostReadersAtOnce = 8;

/// The next poll comes as soon as the answer arrives; one that does not come within this was not sent.
constexpr auto SettledPatience = std::chrono::seconds(30);

std::string AnswerOf(Json data) {
    return Json::Object({{"data", std::move(data)}, {"status", 200}}).ToString();
}

/// The same, written from the stored texts of the events.
std::string AnswerOf(const FoundEvents& found, std::int64_t waitSeconds) {
    return R"({"data":)" + found.ToText(waitSeconds) + R"(,"status":200})";
}

}  // namespace

struct EventChannel::Waiting {
    std::string Session;
    std::string Body;
    Answer Respond;
    HeldPolls::Clock::time_point End;
    /// A poll without a cursor only learns where the channel stands.
    bool MayHold = false;
    /// Known once it is held.
    std::string ProfileId;
    /// Where the answer at the end of the hold leaves the player: moved on by each read that found nothing.
    std::atomic<std::int64_t> After = 0;
    /// Whether it waits in the queue for a read. The queue's lock is held.
    bool IsQueued = false;
    std::mutex HoldMutex;
    /// Known once it is held. The hold's lock is held.
    std::optional<HeldPolls::Ticket> Held;
    bool HasClientLeft = false;
};

EventChannel::EventChannel(Backend& backend, EventWakeups& wakeups, std::chrono::seconds hold, Post post)
    : _backend(backend), _hold(hold), _post(std::move(post)) {
    wakeups.Listen([held = std::weak_ptr(_held)](std::span<const std::string> profileIds) {
        if (const auto alive = held.lock()) {
            alive->Wake(profileIds);
        }
    });
    wakeups.ListenForMissed([held = std::weak_ptr(_held)] {
        if (const auto alive = held.lock()) {
            alive->WakeAll();
        }
    });
}

void EventChannel::Poll(std::string session, std::string body, Answer answer, const WhenGone& whenGone) {
    const std::optional<Json> arguments = Json::TryParse(body);
    auto poll = std::make_shared<Waiting>();
    if (whenGone) {
        whenGone([this, weak = std::weak_ptr(poll)] {
            if (const auto alive = weak.lock()) {
                LetGo(*alive);
            }
        });
    }
    poll->MayHold = _hold.count() > 0 && arguments && (*arguments)["after"].IsInteger();
    poll->End = HeldPolls::Clock::now() + _hold;
    poll->Respond = std::move(answer);
    if (poll->MayHold) {
        if (std::optional<std::string> profileId = FindKnownSession(session)) {
            poll->ProfileId = std::move(*profileId);
            poll->After = (*arguments)["after"].AsInt64();
            HoldAndRead(poll, TakeSettled(poll->ProfileId, poll->After));
            return;
        }
    }
    poll->Session = std::move(session);
    poll->Body = std::move(body);
    _post([this, poll] { ReadFirst(poll); });
}

void EventChannel::ReadFirst(const std::shared_ptr<Waiting>& poll) {
    Reply reply = _backend.Answer(PollOperation, poll->Session, poll->Body);
    Json answer = reply.Status == 200 ? Json::Parse(reply.Body) : Json();
    if (!answer.IsObject()) {
        poll->Respond(std::move(reply));
        return;
    }
    RememberSession(poll->Session, reply.ProfileId);
    Json& data = answer["data"];
    data["waitSeconds"] = _hold.count();
    if (data["events"].Size() > 0 || !poll->MayHold || HeldPolls::Clock::now() >= poll->End) {
        poll->Respond({.Body = AnswerOf(std::move(data))});
        return;
    }
    // No event of the player's lies up to the answer's cursor, so it reads on from there.
    poll->ProfileId = std::move(reply.ProfileId);
    poll->After = data["cursor"].AsInt64();
    HoldAndRead(poll);
}

void EventChannel::HoldAndRead(const std::shared_ptr<Waiting>& poll, std::optional<HeldPolls::Mark> settledAt) {
    HeldPolls::Woken woken = [this, poll](const HeldPolls::Ticket& ticket) { Queue(poll, ticket); };
    HeldPolls::Ended ended = [poll, hold = _hold.count()] {
        poll->Respond({.Body = AnswerOf(FoundEvents{.Cursor = poll->After.load()}, hold)});
    };
    // The read is needed only when an event may have been stored since the last read found none past the cursor.
    const HeldPolls::Holding holding =
        settledAt
            ? _held->HoldIfQuiet(poll->ProfileId, poll->End, std::move(woken), std::move(ended), *settledAt)
            : HeldPolls::Holding{.Held = _held->Hold(poll->ProfileId, poll->End, std::move(woken), std::move(ended))};
    const HeldPolls::Ticket& ticket = holding.Held;
    {
        const std::lock_guard lock(poll->HoldMutex);
        poll->Held = ticket;
        if (poll->HasClientLeft) {
            _held->Cancel(ticket);
            return;
        }
    }
    if (!holding.IsQuiet) {
        Queue(poll, ticket);
    }
}

void EventChannel::LetGo(Waiting& poll) {
    const std::lock_guard lock(poll.HoldMutex);
    poll.HasClientLeft = true;
    if (poll.Held) {
        _held->Cancel(*poll.Held);
    }
}

void EventChannel::Queue(std::shared_ptr<Waiting> poll, const HeldPolls::Ticket& ticket) {
    {
        const std::lock_guard lock(_queueMutex);
        if (!std::exchange(poll->IsQueued, true)) {
            _queued.push_back({.Poll = std::move(poll), .Ticket = ticket});
        }
        if (_readers > 0) {
            return;
        }
        ++_readers;
    }
    _post([this] { ReadQueued(); });
}

void EventChannel::ReadQueued() {
    for (;;) {
        std::vector<Reading> batch;
        bool isHelpNeeded = false;
        {
            const std::lock_guard lock(_queueMutex);
            if (_queued.empty()) {
                --_readers;
                return;
            }
            // The first to be queued are read first.
            const auto end = _queued.begin() + static_cast<std::ptrdiff_t>(std::min(_queued.size(), MostInOneRead));
            batch.assign(std::make_move_iterator(_queued.begin()), std::make_move_iterator(end));
            _queued.erase(_queued.begin(), end);
            // A wake-up from now on may come after the read has looked, so it queues the poll again.
            for (const Reading& reading : batch) {
                reading.Poll->IsQueued = false;
            }
            isHelpNeeded = !_queued.empty() && _readers < MostReadersAtOnce;
            _readers += isHelpNeeded ? 1 : 0;
        }
        if (isHelpNeeded) {
            _post([this] { ReadQueued(); });
        }
        ReadBatch(batch);
    }
}

void EventChannel::ReadBatch(const std::vector<Reading>& batch) {
    std::vector<EventCursor> cursors;
    for (const Reading& reading : batch) {
        cursors.push_back({.ProfileId = reading.Poll->ProfileId, .After = reading.Poll->After});
    }
    // Taken before the read's snapshot, so that any wake-up of an event that the read cannot see comes after it.
    const HeldPolls::Mark mark = _held->MarkNow();
    const HeldPolls::Clock::time_point markedAt = HeldPolls::Clock::now();
    std::vector<FoundEvents> answers;
    try {
        _backend.GetStorage().Read([&](Transaction& store) { answers = ReadEvents(store, cursors); });
    } catch (const std::exception& error) {
        std::cerr << "The held polls could not read their events: " << error.what() << '\n';
        const Reply failure = Refusal(500, Reason::InternalError, "The server could not complete the call").ToReply();
        for (const Reading& reading : batch) {
            if (_held->Cancel(reading.Ticket)) {
                reading.Poll->Respond(failure);
            }
        }
        return;
    }
    for (size_t index = 0; index < batch.size(); ++index) {
        const FoundEvents& found = answers[index];
        const Reading& reading = batch[index];
        if (found.Events.empty()) {
            // It stays held. No event of the player's lies up to the cursor, since ids commit in order.
            reading.Poll->After = found.Cursor;
        } else if (_held->Cancel(reading.Ticket)) {
            Settle(reading.Poll->ProfileId, Settled{.Cursor = found.Cursor, .Mark = mark, .When = markedAt});
            reading.Poll->Respond({.Body = AnswerOf(found, _hold.count())});
        }
    }
}

void EventChannel::Settle(const std::string& profileId, const Settled& settled) {
    const HeldPolls::Clock::time_point now = HeldPolls::Clock::now();
    const std::lock_guard lock(_settledMutex);
    _settled.insert_or_assign(profileId, settled);
    if (now - _lastSettledSweep > SettledPatience) {
        std::erase_if(_settled, [now](const auto& entry) { return now - entry.second.When > SettledPatience; });
        _lastSettledSweep = now;
    }
}

std::optional<HeldPolls::Mark> EventChannel::TakeSettled(const std::string& profileId, std::int64_t after) {
    const std::lock_guard lock(_settledMutex);
    const auto settled = _settled.find(profileId);
    if (settled == _settled.end()) {
        return std::nullopt;
    }
    const Settled found = settled->second;
    _settled.erase(settled);
    const bool isFresh = HeldPolls::Clock::now() - found.When <= SettledPatience;
    return found.Cursor == after && isFresh ? std::optional(found.Mark) : std::nullopt;
}

std::optional<std::string> EventChannel::FindKnownSession(const std::string& session) {
    const std::int64_t now = _backend.ReadClock();
    const std::lock_guard lock(_sessionsMutex);
    const auto known = _knownSessions.find(session);
    if (known == _knownSessions.end() || now - known->second.CheckedAt > SessionTrustMilliseconds ||
        now < known->second.CheckedAt) {
        return std::nullopt;
    }
    return known->second.ProfileId;
}

void EventChannel::RememberSession(const std::string& session, const std::string& profileId) {
    if (profileId.empty() || _hold.count() == 0) {
        return;
    }
    const std::int64_t now = _backend.ReadClock();
    const std::lock_guard lock(_sessionsMutex);
    _knownSessions.insert_or_assign(session, KnownSession{.ProfileId = profileId, .CheckedAt = now});
    if (now - _lastSweep > SessionTrustMilliseconds) {
        std::erase_if(_knownSessions,
                      [now](const auto& entry) { return now - entry.second.CheckedAt > SessionTrustMilliseconds; });
        _lastSweep = now;
    }
}

}  // namespace Server
