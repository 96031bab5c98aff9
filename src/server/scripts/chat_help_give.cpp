#include <algorithm>

#include "server/backend/operation.h"
#include "server/services/chat.h"

namespace Server {

namespace {

/// A request for lives takes no more helps than this.
constexpr std::int64_t MaxHelps = 5;
/// {"channelId", "messageId", "fromUserId": the caller}: one help on a teammate's request, once per member.
Json GiveHelp(const Call& call) {
    if (call.RequireName("fromUserId") != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "A player helps only as themselves");
    }
    Json message = RequireChatMessage(call, call.RequireName("channelId"), call.RequireName("messageId"));
    Json& rich = message["content"]["rich"];
    if (rich["messageType"].AsInt() != HelpRequestMessageType || message["from"]["id"].AsString() == call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "Only a teammate's request for help can be helped");
    }
    const auto& givers = rich["fromUsers"].Items();
    if (std::ranges::any_of(givers, [&](const Json& id) { return id.AsString() == call.ProfileId; }) ||
        rich["helpCount"].AsInt64() >= MaxHelps) {
        throw Refusal(409, Reason::AlreadyConsumed, "This request needs no more help from the player");
    }
    rich["fromUsers"].Add(call.ProfileId);
    rich["helpCount"] = rich["helpCount"].AsInt64() + 1;
    UpdateChatMessage(call, std::move(message));
    return Json::Object();
}

const Script giveHelp("chat/chat_help_give", GiveHelp);

}  // namespace

}  // namespace Server
