#include "server/services/realtime.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
                                     R"(
        CREATE INDEX IF NOT EXISTS events_by_player ON events (profile_id, id);
        CREATE INDEX IF NOT EXISTS events_by_age ON events (sent_at))",
                                     // An event is stored once, and its players in the order of its id, so that an
                                     // event to a crowd adds rows at the end of one index instead of one row in the
                                     // middle of another for each of them: its commit writes a few pages, not one
                                     // for almost each player. A poll walks the events after its cursor and looks
                                     // up its player in each.
                                     {R"(
        CREATE TABLE event_players (
            event_id INTEGER NOT NULL, profile_id TEXT NOT NULL, PRIMARY KEY (event_id, profile_id)) WITHOUT ROWID;
        INSERT INTO event_players SELECT id, profile_id FROM events;
        DROP INDEX events_by_player;
        ALTER TABLE events DROP COLUMN profile_id)",
                                      R"(
        CREATE TABLE event_players (
            event_id BIGINT NOT NULL, profile_id TEXT NOT NULL, PRIMARY KEY (event_id, profile_id));
        INSERT INTO event_players SELECT id, profile_id FROM events;
        DROP INDEX events_by_player;
        ALTER TABLE events DROP COLUMN profile_id)"}});

/// The events of each poll, after its cursor, by the poll's place in a JSON array of [player, cursor] pairs. Each
/// poll walks the events after its own cursor, whatever the others wait for.
constexpr SqlText SqliteEventsOfPolls = R"(
    SELECT waiting.key, events.body FROM json_each(?) AS waiting
        CROSS JOIN events ON events.id > waiting.value ->> 1
        CROSS JOIN event_players
            ON event_players.event_id = events.id AND event_players.profile_id = waiting.value ->> 0
    ORDER BY waiting.key, events.id)";
// Each step fenced by OFFSET 0 and the events walked in order, so that the planner keeps to that walk instead of
// reading every player's row of the events to hash them against the crowd.
constexpr SqlText PostgresEventsOfPolls = R"(
    SELECT waiting.place - 1, after.body FROM (
            SELECT place, poll ->> 0 AS player, (poll ->> 1)::bigint AS cursor
            FROM json_array_elements(?::json) WITH ORDINALITY AS polls (poll, place) OFFSET 0) AS waiting
        CROSS JOIN LATERAL (
            SELECT events.id, events.body FROM events WHERE events.id > waiting.cursor ORDER BY events.id OFFSET 0)
            AS after
        CROSS JOIN LATERAL (
            SELECT FROM event_players
            WHERE event_players.event_id = after.id AND event_players.profile_id = waiting.player OFFSET 0) AS mine
    ORDER BY waiting.place, after.id)";

constexpr SqlText InsertEvent = "INSERT INTO events (sent_at, body) VALUES (?, ?) RETURNING id";
/// Each player of a JSON array once, however often the array names them.
constexpr SqlText SqliteInsertPlayers = R"(
    INSERT INTO event_players (event_id, profile_id) SELECT DISTINCT ?, players.value FROM json_each(?) AS players)";
constexpr SqlText PostgresInsertPlayers = R"(
    INSERT INTO event_players (event_id, profile_id)
    SELECT DISTINCT ?::bigint, players.value FROM json_array_elements_text(?::json) AS players (value))";

/// The players of the events that expired first, since their rows go by the event's id.
constexpr SqlText DeleteExpiredPlayers =
    "DELETE FROM event_players WHERE event_id <= (SELECT max(id) FROM events WHERE sent_at < ?)";
constexpr SqlText DeleteExpiredEvents = "DELETE FROM events WHERE sent_at < ?";

std::int64_t StoreEvent(const Call& call, const Json& event) {
    auto stored = call.Store.Query(InsertEvent, call.Now, event.ToString());
    stored.Next();
    return stored.Integer(0);
}

/// {"after": the cursor of the last answer}. Without one, it only tells where the channel stands.
Json PollEvents(const Call& call) {
    const EventCursor poll{.ProfileId = call.ProfileId,
                           .After = call.Arguments["after"].AsInt64(std::numeric_limits<std::int64_t>::max())};
    return ReadEvents(call.Store, {&poll, 1}).front().ToJson();
}

const Operation pollEvents("realtime/poll", PollEvents);

}  // namespace

Json FoundEvents::ToJson() const {
    Json events = Json::Array();
    for (const std::string& event : Events) {
        events.Add(Json::Parse(event));
    }
    return Json::Object({{"cursor", Cursor}, {"events", std::move(events)}});
}

std::string FoundEvents::ToText(std::int64_t waitSeconds) const {
    return fmt::format(R"({{"cursor":{},"events":[{}],"waitSeconds":{}}})", Cursor, fmt::join(Events, ","),
                       waitSeconds);
}

std::vector<FoundEvents> ReadEvents(Transaction& store, std::span<const EventCursor> polls) {
    auto latestRow = store.Query("SELECT max(id) FROM events");
    latestRow.Next();
    const std::int64_t latest = latestRow.Integer(0);
    Json waiting = Json::Array();
    for (const EventCursor& poll : polls) {
        waiting.Add(Json::Array({poll.ProfileId, std::min(poll.After, latest)}));
    }
    std::vector<FoundEvents> found(polls.size(), FoundEvents{.Cursor = latest});
    const bool isSqlite = store.GetDialect() == Dialect::Sqlite;
    auto rows = store.Query(isSqlite ? SqliteEventsOfPolls : PostgresEventsOfPolls, waiting.ToString());
    while (rows.Next()) {
        found.at(static_cast<size_t>(rows.Integer(0))).Events.push_back(rows.Text(1));
    }
    return found;
}

void PushEvent(const Call& call, std::string_view profileId, std::string_view service, std::string_view operation,
               Json data) {
    const std::string player(profileId);
    PushEvents(call, {&player, 1}, service, operation, data);
}

void PushEvents(const Call& call, std::span<const std::string> profileIds, std::string_view service,
                std::string_view operation, const Json& data) {
    if (profileIds.empty()) {
        return;
    }
    const Json event = Json::Object({{"service", service}, {"operation", operation}, {"data", data}});
    call.Store.TakeTurn(EventsTurn);
    // Once a call, since each pass reads the whole table: a call that sends to a thousand players would read it a
    // thousand times.
    if (call.Woken.empty()) {
        const std::int64_t expired = call.Now - EventLifeMilliseconds;
        call.Store.Run(DeleteExpiredPlayers, expired);
        call.Store.Run(DeleteExpiredEvents, expired);
    }
    const std::int64_t eventId = StoreEvent(call, event);
    Json players = Json::Array();
    for (const std::string& profileId : profileIds) {
        players.Add(profileId);
    }
    const bool isSqlite = call.Store.GetDialect() == Dialect::Sqlite;
    call.Store.Run(isSqlite ? SqliteInsertPlayers : PostgresInsertPlayers, eventId, players.ToString());
    // Reserved first, so that the views of the players already woken stay good.
    call.Woken.reserve(call.Woken.size() + profileIds.size());
    std::unordered_set<std::string_view> woken(call.Woken.begin(), call.Woken.end());
    for (const std::string& profileId : profileIds) {
        if (woken.insert(profileId).second) {
            call.Woken.push_back(profileId);
        }
    }
}

}  // namespace Server
