#pragma once

#include <span>
#include <string>

#include "server/backend/call.h"

namespace Server {

/// Stores a private message from the calling player in each recipient's inbox and tells them of it on their
/// real-time channel. `content` is {"type": an integer kind, "subject", "text"}; only those three are kept. The
/// sender's name is the one of its profile, so that nobody writes as another. Refuses unknown recipients, content that
/// is too long, and a sender who writes faster than a person would.
///
///     SendPrivateMessage(call, {&ownerId, 1}, Json::Object({{"type", 1}, {"subject", "joinRequest"}, {"text", ""}}));
void SendPrivateMessage(const Call& call, std::span<const std::string> toProfileIds, const Json& content);

}  // namespace Server
