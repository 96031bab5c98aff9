#pragma once

#include <string>
#include <string_view>

/// Only a hash of each session is stored. A session outlives a restart of the server, and ends after a day unused.
namespace Server {

struct Call;

/// Answers the new session's secret.
std::string OpenSession(const Call& call, std::string_view profileId);
/// Answers the session's player, or refuses the call.
std::string CheckSession(const Call& call, std::string_view session);

}  // namespace Server
