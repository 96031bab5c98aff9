#include "server/services/realtime.h"

#include <algorithm>

#include "server/backend/operation.h"

// A poll answers at once here; the connection side holds one that finds nothing until the player's events are
// announced (see server/realtime/event_channel.h).

namespace Server {

namespace {

constexpr std::int64_t EventLifeMilliseconds = 300'000;

/// Event ids commit in increasing order, so that a reader who has seen one has seen every smaller one.
constexpr std::int64_t EventsTurn = 1;

const Schema eventsSchema("events", {{R"(
        CREATE TABLE IF NOT EXISTS events (
            id INTEGER PRIMARY KEY AUTOINCREMENT, profile_id TEXT NOT NULL, sent_at INTEGER NOT NULL,
            body TEXT NOT NULL))",
                                      R"(
        CREATE TABLE IF NOT EXISTS events (
            id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, profile_id TEXT NOT NULL, sent_at BIGINT NOT NULL,
            body TEXT NOT NULL))"},
                                     // A poll reads only its player's events after its cursor, and the expired
                                     // ones go by age, without a pass over everyone's.
                                     R"(
        CREATE INDEX IF NOT EXISTS events_by_player ON events (profile_id, id);
        CREATE INDEX IF NOT EXISTS events_by_age ON events (sent_at))"});

/// {"after": the cursor of the last answer}. Without one, it only tells where the channel stands. A cursor past the
/// last event, as from a database that was replaced, starts over from where the channel stands, or it would wait
/// for ids that come only much later.
Json PollEvents(const Call& call) {
    auto latestRow = call.Store.Query("SELECT max(id) FROM events");
    latestRow.Next();
    const std::int64_t latest = latestRow.Integer(0);
    auto rows = call.Store.Query("SELECT body FROM events WHERE id > ? AND profile_id = ? ORDER BY id",
                                 std::min(call.Arguments["after"].AsInt64(latest), latest), call.ProfileId);
    Json events = Json::Array();
    while (rows.Next()) {
        events.Add(Json::Parse(rows.Text(0)));
    }
    return Json::Object({{"cursor", latest}, {"events", std::move(events)}});
}

const Operation pollEvents("realtime/poll", PollEvents);

}  // namespace

void PushEvent(const Call& call, std::string_view profileId, std::string_view service, std::string_view operation,
               Json data) {
    const Json event = Json::Object({{"service", service}, {"operation", operation}, {"data", std::move(data)}});
    call.Store.TakeTurn(EventsTurn);
    // Once a call, since each pass reads the whole table: a call that sends to a thousand players would read it a
    // thousand times.
    if (call.Woken.empty()) {
        call.Store.Run("DELETE FROM events WHERE sent_at < ?", call.Now - EventLifeMilliseconds);
    }
    call.Store.Run("INSERT INTO events (profile_id, sent_at, body) VALUES (?, ?, ?)", profileId, call.Now,
                   event.ToString());
    if (std::ranges::find(call.Woken, profileId) == call.Woken.end()) {
        call.Woken.emplace_back(profileId);
    }
}

}  // namespace Server
