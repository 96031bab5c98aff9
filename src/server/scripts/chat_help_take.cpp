#include "server/backend/operation.h"
#include "server/services/chat.h"

namespace Server {

namespace {

/// {"channelId", "messageId"}: the asker collects one help given on their request; each help is taken once.
Json TakeHelp(const Call& call) {
    Json message = RequireChatMessage(call, call.RequireName("channelId"), call.RequireName("messageId"));
    Json& rich = message["content"]["rich"];
    if (rich["messageType"].AsInt() != HelpRequestMessageType || message["from"]["id"].AsString() != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "Only the asker collects the helps of a request");
    }
    if (rich["helpTaken"].AsInt64() >= rich["helpCount"].AsInt64()) {
        throw Refusal(409, Reason::AlreadyConsumed, "Every help of this request has been taken");
    }
    rich["helpTaken"] = rich["helpTaken"].AsInt64() + 1;
    UpdateChatMessage(call, std::move(message));
    return Json::Object();
}

const Script takeHelp("chat/chat_help_take", TakeHelp);

}  // namespace

}  // namespace Server
