#pragma once

#include "server/backend/call.h"

namespace Server {

/// Whether the test sign-in made this account of a platform ("Facebook", "Google").
bool IsProviderAccount(const Call& call, std::string_view platform, std::string_view userId);
/// Whether the token is one that the test sign-in gave that account and that has not run out or been taken back.
bool ProviderVouches(const Call& call, std::string_view platform, std::string_view userId, std::string_view token);

}  // namespace Server
