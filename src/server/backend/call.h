#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "server/reply.h"
#include "server/server_options.h"

namespace Server {

using Engine::Json;

/// One backend call, as its operation sees it. Calls run one at a time, each as a transaction of its own.
struct Call {
    Engine::Database& Store;
    const ServerOptions& Options;
    const Json& Arguments;
    /// Milliseconds since 1970.
    std::int64_t Now = 0;
    /// The player whose session made the call; empty in an operation that needs none.
    std::string ProfileId;
    /// The players to whose real-time channels the call sent events, woken once the call is durable.
    std::vector<std::string>& EventsStoredFor;

    /// These refuse the call when the argument is missing or of another kind. A name has 1 to 256 bytes.
    const std::string& RequireName(std::string_view key) const;
    std::int64_t RequireInteger(std::string_view key) const;
    const Json& RequireObject(std::string_view key) const;

    /// In the form 8-4-4-4-12.
    std::string NewId() const;
    /// 64 hexadecimal digits.
    std::string NewSecret() const;
};

/// The refusal of an argument that is missing or makes no sense.
Refusal BadArgument(std::string_view key);

}  // namespace Server
