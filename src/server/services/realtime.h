#pragma once

#include "server/backend/call.h"

namespace Server {

/// Sends {"service", "operation", "data"} to a player's real-time channel. A player who is not connected misses it.
void PushEvent(const Call& call, std::string_view profileId, std::string_view service, std::string_view operation,
               Json data);

}  // namespace Server
