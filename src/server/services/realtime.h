#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "server/backend/call.h"

namespace Server {

/// A poll of the real-time channel: whose events it waits for, after which cursor.
struct EventCursor {
    std::string ProfileId;
    std::int64_t After = 0;
};

/// What a poll finds: the cursor to go on from, and its events as the JSON texts that were stored, so that a crowd's
/// answers are written without parsing them again.
struct FoundEvents {
    std::int64_t Cursor = 0;
    std::vector<std::string> Events;

    /// {"cursor", "events"}, as "realtime/poll" answers.
    Json ToJson() const;
    /// {"cursor", "events", "waitSeconds"} as text.
    std::string ToText(std::int64_t waitSeconds) const;
};

/// What each poll finds, read by one statement however many they are, so that the crowd woken by one call costs one
/// read. A cursor past the last event starts over from where the channel stands, or it would wait for ids that come
/// only much later, as after the database was replaced.
std::vector<FoundEvents> ReadEvents(Transaction& store, std::span<const EventCursor> polls);

/// Sends {"service", "operation", "data"} to a player's real-time channel. A player who is not connected misses it.
void PushEvent(const Call& call, std::string_view profileId, std::string_view service, std::string_view operation,
               Json data);
/// The same to each of the players, stored by one statement however many they are.
void PushEvents(const Call& call, std::span<const std::string> profileIds, std::string_view service,
                std::string_view operation, const Json& data);

}  // namespace Server
