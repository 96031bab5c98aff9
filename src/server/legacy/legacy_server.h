#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "server/reply.h"
#include "server/server_options.h"
#include "server/storage/storage.h"

namespace Server {

/// The REST server that builds before the backend kept their players on: form posts in, replies
/// {"data", "error", "error_message"} out. It stays so that a player who comes back finds the save of those days,
/// and imports it once.
///
///     POST /legacy/user/facebook_authenticate   fb_user_id=...&fb_access_token=...&api_version=3
///
/// A social log-in is believed only when the backend holds the identity with that token, as the sign-in that the
/// game runs first attaches it there. Any thread may call it.
class LegacyServer {
public:
    static constexpr std::string_view Prefix = "/legacy/";
    static constexpr std::string_view ApiVersion = "3";

    LegacyServer(Storage& storage, const ServerOptions& options, std::function<std::int64_t()> clock);

    /// `path` is below the prefix, such as "user/authenticate"; `form` is the urlencoded body.
    Reply Answer(std::string_view path, std::string_view form) const;

private:
    Storage& _storage;
    ServerOptions _options;
    std::function<std::int64_t()> _clock;
};

}  // namespace Server
