/*
 * Runs the team chat: members post to their team's channel and read its history, and each change
 * is pushed to the team as a "chat" event. A channel id is turned into a group id, and membership
 * of that group is what opens the channel. PostMessage passes the flood limit, rebuilds the
 * content from checked parts, stores the message as JSON and then pushes it. Other scripts change
 * a stored message by reading it with RequireChatMessage and handing it to UpdateChatMessage or
 * DeleteChatMessage.
 */
#include "server/services/chat.h"

#include <algorithm>

#include "server/backend/operation.h"
#include "server/services/groups.h"
#include "server/services/realtime.h"

namespace Server {

namespace {

constexpr size_t MaxLineLength = 256;
constexpr size_t MaxServiceNameLength = 32;
constexpr std::int64_t MaxHistory = 50;
/// A player may post this many messages in the window, and is refused until the oldest of them leaves it.
constexpr std::int64_t MaxPostsInWindow = 10;
constexpr std::int64_t PostWindowMilliseconds = 10'000;

// The callers send these values as numbers and the stored bodies keep them, so the order is fixed:
// Service is 0, Text 1, RequestHelp 2. A new kind goes at the end, and the upper bound in
// CheckContent must grow with it; the same holds for ServiceType.
enum class MessageType { Service, Text, RequestHelp };
enum class ServiceType { TeamCreate, UserJoin, UserLeave, OwnerChanged, UserBanned };

// The table has two forms because SQLite and PostgreSQL number rows in different ways; the
// statements after them are shared. The ordinal gives the order of the history, which posted_at
// could not do for two messages of the same millisecond.
const Schema chatSchema("chat", {{R"(
        CREATE TABLE IF NOT EXISTS chat_messages (
            ordinal INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, channel_id TEXT NOT NULL, sender_id TEXT NOT NULL,
            posted_at BIGINT NOT NULL, in_history BIGINT NOT NULL, body TEXT NOT NULL))",
                                  R"(
        CREATE TABLE IF NOT EXISTS chat_messages (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, id TEXT NOT NULL UNIQUE,
            channel_id TEXT NOT NULL, sender_id TEXT NOT NULL, posted_at BIGINT NOT NULL, in_history BIGINT NOT NULL,
            body TEXT NOT NULL))"},
                                 R"(
        CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel_id, in_history, ordinal);
        CREATE TABLE IF NOT EXISTS chat_posts (sender_id TEXT NOT NULL, posted_at BIGINT NOT NULL);
        CREATE INDEX IF NOT EXISTS chat_posts_by_sender ON chat_posts (sender_id, posted_at))"});

/// The team of the channel, of which the caller must be a member.
std::string RequireChannel(const Call& call) {
    const std::string groupId = GroupOfChannel(call.RequireName("channelId"));
    if (groupId.empty()) {
        throw BadArgument("channelId");
    }
    RequireMembership(call, groupId);
    return groupId;
}

/// Posts are counted apart from the messages, which their senders may delete.
void CountPost(const Call& call) {
    // Old posts go first, since the count below takes every row left. With ten posts from 0 ms on,
    // one at 9,999 ms is refused, while at 10,000 ms the first has gone and there is room again. A
    // refused post adds no row, so trying again does not lengthen the wait.
    call.Store.Run("DELETE FROM chat_posts WHERE sender_id = ? AND posted_at <= ?", call.ProfileId,
                   call.Now - PostWindowMilliseconds);
    auto row = call.Store.Query("SELECT count(*) FROM chat_posts WHERE sender_id = ?", call.ProfileId);
    row.Next();
    if (row.Integer(0) >= MaxPostsInWindow) {
        throw Refusal(429, Reason::ChatFlood, "Too many chat messages in a short time");
    }
    call.Store.Run("INSERT INTO chat_posts VALUES (?, ?)", call.ProfileId, call.Now);
}

// The size is in bytes, and a UTF-8 character takes up to four, hence 32 * 4 = 128 bytes. An empty
// name passes.
std::string RequireServiceName(const Json& customData, std::string_view key) {
    const std::string& name = customData[key].AsString();
    if (!customData[key].IsString() || name.size() > MaxServiceNameLength * 4) {
        throw BadArgument("content");
    }
    return name;
}

/// What a service message may claim: a ban only by the owner and of a banned player, a new owner only who owns the
/// team now. Its other kinds carry nothing.
Json CheckServiceData(const Call& call, const std::string& groupId, ServiceType type, const Json& sent) {
    // Claims are compared with the team's present state, so the ban or the hand-over must be done
    // before its message is posted.
    const Json summary = ReadSummary(call, groupId);
    if (type == ServiceType::UserBanned) {
        RequireOwner(call, groupId);
        const std::string banned = RequireServiceName(sent, "bannedUserId");
        const bool isBanned =
            std::ranges::any_of(summary["banList"].Items(), [&](const Json& id) { return id.AsString() == banned; });
        if (!isBanned) {
            throw Refusal(403, Reason::AccessDenied, "The player is not banned from this team");
        }
        return Json::Object({{"bannedUserId", banned}, {"bannedUserName", RequireServiceName(sent, "bannedUserName")}});
    }
    // Any member may announce the new owner, since only the claim is checked and not who makes it.
    if (type == ServiceType::OwnerChanged) {
        const std::string owner = RequireServiceName(sent, "newOwnerId");
        if (ReadGroup(call, groupId)["ownerId"].AsString() != owner) {
            throw Refusal(403, Reason::AccessDenied, "The player does not own this team");
        }
        return Json::Object({{"newOwnerId", owner}, {"newOwnerName", RequireServiceName(sent, "newOwnerName")}});
    }
    return Json::Object();
}

/// The content that the server keeps, built anew from what the caller sent: a help request always starts empty.
Json CheckContent(const Call& call, const std::string& groupId) {
    const Json& content = call.RequireObject("content");
    const Json& rich = content["rich"];
    // A missing type reads as -1 and fails the range check. The check must come before the cast to
    // MessageType, so that the switch meets only values that the enum names.
    const int type = rich["messageType"].AsInt(-1);
    if (!rich.IsObject() || !rich["messageType"].IsInteger() || type < 0 || type > 2) {
        throw BadArgument("content");
    }
    switch (static_cast<MessageType>(type)) {
        case MessageType::Text: {
            // RequirePlainText reads from a call's arguments, so this call puts the content in
            // their place and keeps the rest.
            const Call text{call.Store, call.Options, content, call.Now, call.ProfileId, call.Woken};
            return Json::Object({{"rich", Json::Object({{"messageType", type}})},
                                 {"text", RequirePlainText(text, "text", MaxLineLength, false)}});
        }
        case MessageType::RequestHelp:
            // Counts sent by the caller are ignored: chat_help_take lets the asker collect while
            // helpTaken is below helpCount, so a count taken from the caller would give helps that
            // nobody gave.
            return Json::Object(
                {{"rich",
                  Json::Object(
                      {{"messageType", type}, {"helpCount", 0}, {"helpTaken", 0}, {"fromUsers", Json::Array()}})},
                 {"text", ""}});
        case MessageType::Service: {
            const int service = rich["serviceType"].AsInt(-1);
            if (!rich["serviceType"].IsInteger() || service < 0 || service > 4) {
                throw BadArgument("content");
            }
            Json customData = CheckServiceData(call, groupId, static_cast<ServiceType>(service), rich["customData"]);
            return Json::Object({{"rich", Json::Object({{"messageType", type},
                                                        {"serviceType", service},
                                                        {"customData", std::move(customData)}})},
                                 {"text", ""}});
        }
    }
    // Each case above returns or throws; this ends the path that a type without a case would take.
    throw BadArgument("content");
}

void PushToMembers(const Call& call, std::string_view channelId, std::string_view operation, const Json& data) {
    PushEvents(call, ReadMemberIds(call, GroupOfChannel(channelId)), "chat", operation, data);
}

// Does not check membership itself: callers run RequireChannel first. A limit of 0 is allowed and
// gives an empty list.
Json ReadHistory(const Call& call, const std::string& channelId) {
    const std::int64_t limit = call.RequireInteger("maxReturn");
    if (limit < 0 || limit > MaxHistory) {
        throw BadArgument("maxReturn");
    }
    // Descending order makes LIMIT keep the latest messages, and the reversed copy restores the
    // order of posting. Of 60 messages with a limit of 50, the rows run from the 60th down to the
    // 11th, and the answer from the 11th up to the 60th.
    std::vector<Json> newestFirst;
    for (auto rows = call.Store.Query(
             "SELECT body FROM chat_messages WHERE channel_id = ? AND in_history = 1 ORDER BY ordinal DESC LIMIT ?",
             channelId, limit);
         rows.Next();) {
        newestFirst.push_back(Json::Parse(rows.Text(0)));
    }
    return Json::Object({{"messages", Json::Array({newestFirst.rbegin(), newestFirst.rend()})}});
}

// The chat service

/// {"channelType": "gr", "channelSubId": group id}: any team's channel, so that a team's page can name it.
Json GetChannelId(const Call& call) {
    if (call.RequireName("channelType") != "gr") {
        throw BadArgument("channelType");
    }
    const std::string& groupId = call.RequireName("channelSubId");
    RequireGroup(call, groupId);
    return Json::Object({{"channelId", ChannelOfGroup(groupId)}});
}

/// {"channelId", "maxReturn"}: the last messages kept in the history, oldest first.
Json ConnectChannel(const Call& call) {
    // Called for its membership check alone; nothing is recorded about who is connected.
    RequireChannel(call);
    return ReadHistory(call, call.RequireName("channelId"));
}

/// {"channelId"}
Json DisconnectChannel(const Call& call) {
    RequireChannel(call);
    return Json::Object();
}

/// {"channelId", "maxReturn"}
Json GetRecentMessages(const Call& call) {
    RequireChannel(call);
    return ReadHistory(call, call.RequireName("channelId"));
}

/// {"channelId", "content": {"rich", "text"}, "recordInHistory"}: posts as the caller, named as the team knows them.
Json PostMessage(const Call& call) {
    const std::string groupId = RequireChannel(call);
    CountPost(call);
    const Json content = CheckContent(call, groupId);
    const Json sender = ReadMemberAttributes(call, groupId, call.ProfileId);
    const std::string id = call.NewId();
    const std::string& channelId = call.RequireName("channelId");
    const Json message = Json::Object(
        {{"chId", channelId},
         {"msgId", id},
         {"ver", 1},
         {"date", call.Now},
         {"from", Json::Object({{"id", call.ProfileId}, {"name", sender["name"]}, {"pic", sender["avatarUrl"]}})},
         {"content", content}});
    // The body holds the whole message, and the other columns serve to find and order it. A
    // message posted with recordInHistory false is stored too: ReadHistory skips it, but
    // RequireChatMessage still finds it.
    call.Store.Run(
        "INSERT INTO chat_messages (id, channel_id, sender_id, posted_at, in_history, body) VALUES (?, ?, ?, ?, ?, ?)",
        id, channelId, call.ProfileId, call.Now, call.Arguments["recordInHistory"].AsBool() ? 1 : 0,
        message.ToString());
    std::vector<std::string> recipients = ReadMemberIds(call, groupId);
    // A banned player is no member any more, and hears of the ban from this message.
    if (const std::string& banned = content["rich"]["customData"]["bannedUserId"].AsString(); !banned.empty()) {
        recipients.push_back(banned);
    }
    PushEvents(call, recipients, "chat", "INCOMING", message);
    return Json::Object({{"msgId", id}});
}

const Operation getChannelId("chat/channel_id", GetChannelId);
const Operation connectChannel("chat/connect", ConnectChannel);
const Operation disconnectChannel("chat/disconnect", DisconnectChannel);
const Operation getRecentMessages("chat/recent", GetRecentMessages);
const Operation postMessage("chat/post", PostMessage);

}  // namespace

Json RequireChatMessage(const Call& call, std::string_view channelId, std::string_view messageId) {
    const std::string groupId = GroupOfChannel(channelId);
    if (groupId.empty()) {
        throw BadArgument("channelId");
    }
    RequireMembership(call, groupId);
    // Membership was checked for the named channel only, so the query must match the channel as
    // well as the id; otherwise a message of another team could be reached through one's own.
    auto row = call.Store.Query("SELECT body FROM chat_messages WHERE id = ? AND channel_id = ?", messageId, channelId);
    if (!row.Next()) {
        throw Refusal(404, Reason::MissingRecord, "There is no such message in this channel");
    }
    return Json::Parse(row.Text(0));
}

// Expects the whole message as RequireChatMessage gave it, since the body is replaced and msgId
// and chId are read from it. Whether the caller may make the change is for the calling script to
// check beforehand. The version goes from 1 at posting to 2 at the first update.
void UpdateChatMessage(const Call& call, Json message) {
    message["ver"] = message["ver"].AsInt64() + 1;
    call.Store.Run("UPDATE chat_messages SET body = ? WHERE id = ?", message.ToString(), message["msgId"].AsString());
    PushToMembers(call, message["chId"].AsString(), "UPDATE", message);
}

// Members receive only the two ids, which are enough to name the message that is gone. As with an
// update, the right to delete is not checked here.
void DeleteChatMessage(const Call& call, const Json& message) {
    call.Store.Run("DELETE FROM chat_messages WHERE id = ?", message["msgId"].AsString());
    PushToMembers(call, message["chId"].AsString(), "DELETE",
                  Json::Object({{"chId", message["chId"]}, {"msgId", message["msgId"]}}));
}

}  // namespace Server
