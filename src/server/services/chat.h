#pragma once

#include <string>

#include "server/backend/call.h"

/// The chat channel of each team, which only its members read and post to. Every post and change reaches the members
/// over the real-time channel as {"service": "chat", "operation": "INCOMING", "UPDATE" or "DELETE", "data": message}.
namespace Server {

/// The "messageType" of a request for lives, in a message's "content"."rich".
constexpr int HelpRequestMessageType = 2;

/// A message as the chat keeps it: {"chId", "msgId", "ver", "date", "from": {"id", "name", "pic"}, "content"}.
/// Refuses a caller outside the channel's team and a message that is not in the channel.
Json RequireChatMessage(const Call& call, std::string_view channelId, std::string_view messageId);
/// Stores the message's new content under a new version and tells the members.
void UpdateChatMessage(const Call& call, Json message);
void DeleteChatMessage(const Call& call, const Json& message);

}  // namespace Server
