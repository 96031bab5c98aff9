#include "server/backend/operation.h"
#include "server/services/chat.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"channelId", "messageId"}: its sender or the team's owner takes a message away.
Json DeleteMessage(const Call& call) {
    const std::string& channelId = call.RequireName("channelId");
    const Json message = RequireChatMessage(call, channelId, call.RequireName("messageId"));
    if (message["from"]["id"].AsString() != call.ProfileId) {
        RequireOwner(call, GroupOfChannel(channelId));
    }
    DeleteChatMessage(call, message);
    return Json::Object();
}

const Script deleteMessage("chat/chat_delete_message", DeleteMessage);

}  // namespace

}  // namespace Server
