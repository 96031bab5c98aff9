#include "server/services/realtime.h"

#include <algorithm>

#include "server/backend/operation.h"

// The channel is polled. Every request is answered at once, so it holds no thread and a scripted run repeats exactly.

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
            body TEXT NOT NULL))"}});

/// {"after": the cursor of the last answer}. Without one, it only tells where the channel stands.
Json PollEvents(const Call& call) {
    auto latest = call.Store.Query("SELECT max(id) FROM events");
    latest.Next();
    auto rows = call.Store.Query("SELECT body FROM events WHERE id > ? AND profile_id = ? ORDER BY id",
                                 call.Arguments["after"].AsInt64(latest.Integer(0)), call.ProfileId);
    Json events = Json::Array();
    while (rows.Next()) {
        events.Add(Json::Parse(rows.Text(0)));
    }
    return Json::Object({{"cursor", latest.Integer(0)}, {"events", std::move(events)}});
}

const Operation pollEvents("realtime/poll", PollEvents);

}  // namespace

void PushEvent(const Call& call, std::string_view profileId, std::string_view service, std::string_view operation,
               Json data) {
    const Json event = Json::Object({{"service", service}, {"operation", operation}, {"data", std::move(data)}});
    call.Store.TakeTurn(EventsTurn);
    call.Store.Run("DELETE FROM events WHERE sent_at < ?", call.Now - EventLifeMilliseconds);
    call.Store.Run("INSERT INTO events (profile_id, sent_at, body) VALUES (?, ?, ?)", profileId, call.Now,
                   event.ToString());
    if (std::ranges::find(call.Woken, profileId) == call.Woken.end()) {
        call.Woken.emplace_back(profileId);
    }
}

}  // namespace Server
