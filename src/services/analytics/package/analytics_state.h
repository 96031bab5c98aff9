#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/data/date_time.h"
#include "engine/data/guid.h"
#include "engine/data/json.h"

namespace Tvn {

using TextMap = std::map<std::string, std::string>;

/// What the pipeline keeps in "state.json" from one run to the next.
struct CustomAnalyticsPersistentState {
    /// When the first saved state of this device was made, in UTC.
    Engine::DateTime FirstSeen;
    /// Assigned by the event receiver.
    std::optional<Engine::Guid> UserId;
    /// The last values seen of the external identities.
    TextMap PermanentUserProperties;
    /// An external identity changed after the receiver assigned the user id.
    bool IsUserIdDirty = false;
    std::optional<std::string> LastTrackedVersion;
    std::optional<std::string> StartVersion;
    /// Empty while no session is open.
    Engine::Guid LastSessionId;
    /// Sessions ended so far.
    int32_t LastSessionIndex = 0;
    /// Empty, "invalid", "connection", "server <code>" or "unknown".
    std::optional<std::string> LastUploadError;

    Engine::Json ToJson() const;
    /// Throws `JsonError` for text that is not JSON, and `std::invalid_argument` for a member of the wrong kind.
    static CustomAnalyticsPersistentState FromJson(const Engine::Json& json);
};

/// One queued event, as its file keeps it.
struct AnalyticsEventState {
    /// Also the file's name.
    Engine::Guid Id;
    std::string EventName;
    Engine::Guid SessionId;
    std::optional<Engine::Guid> UserId;
    /// When it was made, in UTC.
    Engine::DateTime EventTime;
    TextMap UserProperties;
    TextMap EventProperties;
    /// Failed uploads over all runs.
    int32_t RetryCount = 0;
    /// When it was made, then when its last upload failed.
    Engine::DateTime LastRequestTime;

    Engine::Json ToJson() const;
    static AnalyticsEventState FromJson(const Engine::Json& json);
};

/// What one run keeps in memory only.
struct CustomAnalyticsRuntimeState {
    Engine::DateTime LastFlushTime;
    TextMap UserProperties;
    int32_t UserIdRevision = 0;
    Engine::Guid SessionId;
};

/// "2026-12-24T18:30:00.25+00:00": the form of a moment with its offset, as the files and the batches write it.
std::string ToOffsetTimeText(const Engine::DateTime& time);
/// "2026-12-24T18:30:00.25Z".
std::string ToUtcTimeText(const Engine::DateTime& time);
Engine::Json ToJson(const TextMap& map);
TextMap ToTextMap(const Engine::Json& json);

}  // namespace Tvn

namespace Tvn {

/// A copy for the log, in which a purchase's "receipt" and "signature" values, at any depth, are hidden.
Engine::Json MaskPurchaseSecrets(Engine::Json json);

}  // namespace Tvn

namespace Tvn {

/// A new random id, unique across runs. It takes nothing from the game's chance, so a replay stays the same.
Engine::Guid NewAnalyticsGuid();

}  // namespace Tvn
