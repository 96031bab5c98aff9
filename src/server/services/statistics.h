#pragma once

#include "server/backend/call.h"

namespace Server {

/// {"level", "medalCount", "helpCount", "lastActive"}; one that was never set is 0.
Json ReadStatistics(const Call& call, std::string_view profileId);

}  // namespace Server
