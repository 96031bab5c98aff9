/*
 * Carries wake-ups between processes through PostgreSQL's LISTEN and NOTIFY. One connection,
 * guarded by its own mutex, sends; a second belongs to the hearing thread, which passes each
 * notification to the listeners, those announced by this same process included. When the listening
 * connection breaks, the thread opens another and tells the missed listeners, since the database
 * does not keep notifications for a session that is gone. An eventfd wakes the thread out of its
 * waits when the object is destroyed.
 */
#include "server/realtime/postgres_event_wakeups.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/data/json.h"
#include "server/storage/postgres_connection.h"

namespace Server {

namespace {

// LISTEN folds an unquoted name to lower case while pg_notify takes its text as it is, so the name
// must stay a plain lower-case identifier for the two to meet.
constexpr const char* Channel = "brassvale_events";
constexpr std::chrono::seconds ReconnectPause(1);
/// A notification carries less than 8,000 bytes: the players of a larger announcement go in several.
constexpr size_t MostPayloadBytes = 7'000;

}  // namespace

PostgresEventWakeups::PostgresEventWakeups(std::string url)
    : _url(std::move(url)), _announcer(std::make_unique<PostgresConnection>(_url)), _stopSignal(eventfd(0, 0)) {
    // The first listening connection is opened here, on the caller's thread, so that a failure
    // reaches the caller instead of the hearing thread.
    _hearing = std::jthread(std::bind_front(&PostgresEventWakeups::Hear, this), OpenListening());
}

PostgresEventWakeups::~PostgresEventWakeups() {
    // The stop is requested before the signal is written, so that the thread finds it set when it
    // wakes. Nothing reads the eventfd, so it stays readable and any later wait returns at once
    // too.
    _hearing.request_stop();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_stopSignal, &one, sizeof(one));
    _hearing.join();
    close(_stopSignal);
}

void PostgresEventWakeups::Announce(std::span<const std::string> profileIds) {
    // A JSON array of the players, since a player's id may hold any character.
    Engine::Json payloads = Engine::Json::Array();
    Engine::Json players = Engine::Json::Array();
    size_t bytes = 0;
    for (const std::string& profileId : profileIds) {
        Engine::Json player(profileId);
        // Measured as JSON text, quotes and escapes included, plus one byte for the comma. An id
        // of 36 plain characters counts 39, so 179 of them (6,981 bytes) fill a payload and the
        // 180th starts the next.
        const size_t playerBytes = player.ToString().size() + 1;
        if (bytes + playerBytes > MostPayloadBytes && players.Size() > 0) {
            payloads.Add(std::exchange(players, Engine::Json::Array()).ToString());
            bytes = 0;
        }
        players.Add(std::move(player));
        bytes += playerBytes;
    }
    if (players.Size() > 0) {
        payloads.Add(players.ToString());
    }
    if (payloads.Size() > 0) {
        Notify(payloads.ToString());
    }
}

void PostgresEventWakeups::Notify(const std::string& payloads) {
    // A libpq connection serves one thread at a time, so announcers wait here for each other's
    // round trip.
    const std::lock_guard lock(_announcing);
    // One statement for every part of the announcement: one round trip, and one commit that sends them all.
    const char* values[] = {Channel, payloads.c_str()};
    try {
        // A broken connection is replaced by the next announcement that finds it closed; the one
        // that failed on it is not sent again.
        if (!_announcer->IsOpen()) {
            _announcer = std::make_unique<PostgresConnection>(_url);
        }
        _announcer->Check(PQexecParams(_announcer->Get(),
                                       "SELECT pg_notify($1, payload) FROM json_array_elements_text($2::json) payload",
                                       2, nullptr, values, nullptr, nullptr, 0));
    } catch (const std::exception& error) {
        std::cerr << "An event's wake-up was lost: " << error.what() << '\n';
    }
}

void PostgresEventWakeups::Listen(Listener listener) {
    const std::lock_guard lock(_listening);
    _listeners.push_back(std::move(listener));
}

void PostgresEventWakeups::ListenForMissed(MissedListener listener) {
    const std::lock_guard lock(_listening);
    _missedListeners.push_back(std::move(listener));
}

void PostgresEventWakeups::Hear(std::stop_token stop, std::unique_ptr<PostgresConnection> connection) {
    while (!stop.stop_requested()) {
        try {
            if (!connection) {
                // Listening starts before the missed listeners are told, so an announcement made
                // in between is heard and falls into no gap.
                connection = OpenListening();
                // Whatever was announced while no connection listened went by unheard.
                TellMissed();
            }
            HearOn(stop, *connection);
        } catch (const std::exception& error) {
            std::cerr << "Listening for events again after: " << error.what() << '\n';
            pollfd stopping{.fd = _stopSignal, .events = POLLIN};
            // Waits on the stop signal and not in a plain sleep, so that destruction need not sit
            // out the pause.
            poll(&stopping, 1, std::chrono::milliseconds(ReconnectPause).count());
        }
        connection.reset();
    }
}

void PostgresEventWakeups::HearOn(std::stop_token stop, PostgresConnection& connection) {
    pollfd waits[] = {{.fd = PQsocket(connection.Get()), .events = POLLIN}, {.fd = _stopSignal, .events = POLLIN}};
    while (!stop.stop_requested()) {
        poll(waits, 2, -1);
        // Returns 0 when the connection is in trouble; the throw takes control back to `Hear`,
        // which reconnects.
        if (PQconsumeInput(connection.Get()) == 0) {
            throw StorageError(PQerrorMessage(connection.Get()), "");
        }
        // Emptied before the next wait, since one read may bring several notifications and the
        // socket does not turn readable again for those already taken in.
        while (PGnotify* notification = PQnotifies(connection.Get())) {
            Tell(notification->extra);
            PQfreemem(notification);
        }
    }
}

std::unique_ptr<PostgresConnection> PostgresEventWakeups::OpenListening() const {
    auto connection = std::make_unique<PostgresConnection>(_url);
    connection->Execute((std::string("LISTEN ") + Channel).c_str());
    return connection;
}

void PostgresEventWakeups::Tell(std::string_view payload) {
    const std::optional<Engine::Json> players = Engine::Json::TryParse(payload);
    if (!players || !players->IsArray()) {
        std::cerr << "A wake-up that is no list of players was ignored\n";
        return;
    }
    std::vector<std::string> profileIds;
    for (const Engine::Json& player : players->Items()) {
        profileIds.push_back(player.AsString());
    }
    // Listeners run on the hearing thread with this lock held, so they must not call `Listen`
    // themselves, and a slow one delays every later wake-up.
    const std::lock_guard lock(_listening);
    for (const Listener& listener : _listeners) {
        listener(profileIds);
    }
}

void PostgresEventWakeups::TellMissed() {
    const std::lock_guard lock(_listening);
    for (const MissedListener& listener : _missedListeners) {
        listener();
    }
}

}  // namespace Server
