#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "server/reply.h"
#include "server/server_options.h"
#include "server/storage/transaction.h"

namespace Server {

using Engine::Json;

/// One backend call, as its operation sees it. Each runs as a transaction of its own; it may run again when another
/// call got in its way, so it changes nothing but the store until it returns.
struct Call {
    Transaction& Store;
    const ServerOptions& Options;
    const Json& Arguments;
    /// Milliseconds since 1970.
    std::int64_t Now = 0;
    /// The player whose session made the call; empty in an operation that needs none.
    std::string ProfileId;
    /// The players for whom the call stored events, to be woken once it is durable.
    std::vector<std::string>& Woken;
    /// The caller's bearer token as sent, for an operation open to anyone that checks a session of its own.
    std::string_view Session;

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
