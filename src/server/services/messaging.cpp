/*
 * Keeps the players' inboxes: sending, paging, marking as read and counting. SendMessage checks
 * only the list of recipients and passes the content on to SendPrivateMessage, the one place that
 * writes messages, which other services call too. That function checks content, recipients and
 * sending rate, in this order, and then stores a copy and pushes an event for each recipient.
 * Pages and events are both built by DescribeMessage, so the client gets one form from either.
 * Reading, marking and counting select by the caller's id as the owner.
 */
#include "server/services/messaging.h"

#include "server/backend/operation.h"
#include "server/services/realtime.h"

// Private messages between players. Each recipient gets a copy in the box "inbox"; the sender keeps none.

namespace Server {

namespace {

constexpr std::string_view Inbox = "inbox";
constexpr size_t MaxRecipients = 20;
constexpr size_t MaxSubjectBytes = 64;
constexpr size_t MaxTextBytes = 1024;
constexpr std::int64_t MaxKind = 99;
constexpr size_t MaxIdsMarked = 100;
constexpr std::int64_t MaxRowsPerPage = 100;
/// A person asks to join a few teams or answers a few requests a minute; a script that sends more is held back.
constexpr std::int64_t MaxSendsPerWindow = 20;
constexpr std::int64_t FloodWindowMilliseconds = 60'000;
/// Stands for a search criterion that the caller left out.
constexpr std::int64_t Any = -1;

// The same tables in two SQL dialects, which must be changed together. `ordinal` is numbered by
// the database and gives the order of arrival; `message_sends` holds a row for each accepted send
// and serves only CheckFlood.
const Schema messagingSchema("messaging", {{R"(
        CREATE TABLE IF NOT EXISTS private_messages (
            ordinal INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, owner_id TEXT NOT NULL, sender_id TEXT NOT NULL,
            sender_name TEXT NOT NULL, kind BIGINT NOT NULL, content TEXT NOT NULL, sent_at BIGINT NOT NULL,
            is_read BIGINT NOT NULL);
        CREATE INDEX IF NOT EXISTS private_messages_by_owner ON private_messages (owner_id, ordinal);
        CREATE TABLE IF NOT EXISTS message_sends (sender_id TEXT NOT NULL, sent_at BIGINT NOT NULL);
        CREATE INDEX IF NOT EXISTS message_sends_by_sender ON message_sends (sender_id, sent_at))",
                                            R"(
        CREATE TABLE IF NOT EXISTS private_messages (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, id TEXT NOT NULL UNIQUE, owner_id TEXT NOT NULL,
            sender_id TEXT NOT NULL, sender_name TEXT NOT NULL, kind BIGINT NOT NULL, content TEXT NOT NULL,
            sent_at BIGINT NOT NULL, is_read BIGINT NOT NULL);
        CREATE INDEX IF NOT EXISTS private_messages_by_owner ON private_messages (owner_id, ordinal);
        CREATE TABLE IF NOT EXISTS message_sends (sender_id TEXT NOT NULL, sent_at BIGINT NOT NULL);
        CREATE INDEX IF NOT EXISTS message_sends_by_sender ON message_sends (sender_id, sent_at))"}});

/// A criterion of `Any` matches every row.
constexpr SqlText CountMatching = R"(
    SELECT count(*) FROM private_messages
    WHERE owner_id = ? AND (? = -1 OR kind = ?) AND (? = -1 OR is_read = ?))";
// The -1 here is the value of `Any` and must change with it. The conditions must stay those of
// CountMatching, or the count would not fit the pages. Rows go by `ordinal` because several
// messages can share one `sent_at`.
constexpr SqlText NewestFirst = R"(
    SELECT id, sender_id, sender_name, content, sent_at, is_read FROM private_messages
    WHERE owner_id = ? AND (? = -1 OR kind = ?) AND (? = -1 OR is_read = ?)
    ORDER BY ordinal DESC LIMIT ? OFFSET ?)";
// Must select the same columns in the same order as NewestFirst, since GetMessagesPage reads
// either result by position.
constexpr SqlText OldestFirst = R"(
    SELECT id, sender_id, sender_name, content, sent_at, is_read FROM private_messages
    WHERE owner_id = ? AND (? = -1 OR kind = ?) AND (? = -1 OR is_read = ?)
    ORDER BY ordinal LIMIT ? OFFSET ?)";

/// Null for a player who has no profile.
std::optional<std::string> FindPlayerName(const Call& call, std::string_view profileId) {
    auto row = call.Store.Query("SELECT name FROM profiles WHERE id = ?", profileId);
    // A profile with an empty name still gives a value, so callers can use the result as a test
    // that the player exists.
    return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

// Unlike an optional field, an absent text is refused, while an empty one passes. The result
// refers to the text inside `object`, which must outlive it.
const std::string& RequireText(const Json& object, std::string_view key, size_t maxBytes) {
    const Json& value = object[key];
    if (!value.IsString() || value.AsString().size() > maxBytes) {
        throw BadArgument(key);
    }
    return value.AsString();
}

Json ReadContent(const Json& content) {
    const Json& kind = content["type"];
    // Kinds start at 0, so no stored kind can equal `Any`.
    if (!content.IsObject() || !kind.IsInteger() || kind.AsInt64() < 0 || kind.AsInt64() > MaxKind) {
        throw BadArgument("contentJson");
    }
    return Json::Object({{"type", kind.AsInt64()},
                         {"subject", RequireText(content, "subject", MaxSubjectBytes)},
                         {"text", RequireText(content, "text", MaxTextBytes)}});
}

// Allows 20 sends in any 60 seconds, counted back from now. A send at 0 ms still counts at 59,999
// and is dropped at 60,000. A refused attempt throws before the insert, so trying again does not
// prolong the wait.
void CheckFlood(const Call& call) {
    const std::int64_t windowStart = call.Now - FloodWindowMilliseconds;
    // Clearing the sender's old rows first lets the count below do without a time condition and
    // keeps the table small.
    call.Store.Run("DELETE FROM message_sends WHERE sender_id = ? AND sent_at <= ?", call.ProfileId, windowStart);
    auto sends = call.Store.Query("SELECT count(*) FROM message_sends WHERE sender_id = ?", call.ProfileId);
    // A count without grouping gives exactly one row, even for no sends, so the result needs no
    // check.
    sends.Next();
    if (sends.Integer(0) >= MaxSendsPerWindow) {
        throw Refusal(429, Reason::MessagingFlood, "Too many messages in a short time");
    }
    call.Store.Run("INSERT INTO message_sends VALUES (?, ?)", call.ProfileId, call.Now);
}

/// The message as a page lists it and as the real-time channel tells of it.
Json DescribeMessage(const std::string& id, const Json& from, Json content, std::int64_t sentAt, bool isRead) {
    // "mbCr" and "msgCr" both carry the time of sending, the only time that the table keeps.
    return Json::Object(
        {{"msgbox", Inbox},
         {"msgId", id},
         {"read", isRead},
         {"mbCr", sentAt},
         {"msgCr", sentAt},
         {"message", Json::Object({{"from", from}, {"content", std::move(content)}, {"sentAt", sentAt}})}});
}

void CheckInbox(const Json& box) {
    // An absent box means the inbox, the only one there is.
    if (!box.IsNull() && box.AsString() != Inbox) {
        throw BadArgument("msgbox");
    }
}

/// {"toProfileIds": [...], "contentJson": {"type", "subject", "text"}}
Json SendMessage(const Call& call) {
    const Json& recipients = call.Arguments["toProfileIds"];
    if (!recipients.IsArray() || recipients.Size() == 0 || recipients.Size() > MaxRecipients) {
        throw BadArgument("toProfileIds");
    }
    std::vector<std::string> profileIds;
    for (const Json& recipient : recipients.Items()) {
        if (!recipient.IsString()) {
            throw BadArgument("toProfileIds");
        }
        // The ids are only collected here; SendPrivateMessage finds out whether the players exist.
        profileIds.push_back(recipient.AsString());
    }
    SendPrivateMessage(call, profileIds, call.Arguments["contentJson"]);
    return Json::Object();
}

/// {"context": {"pagination": {"rowsPerPage", "pageNumber"}, "searchCriteria": {"msgbox", "message.content.type",
/// "read"}, "sortCriteria": {"mbCr": 1 or -1}}}: the caller's own messages, newest first unless asked otherwise.
Json GetMessagesPage(const Call& call) {
    const Json& context = call.RequireObject("context");
    const Json& pagination = context["pagination"];
    // A missing number reads as 0 and fails the range check below, so the caller must give both.
    const std::int64_t rows = pagination["rowsPerPage"].AsInt64(0);
    const std::int64_t page = pagination["pageNumber"].AsInt64(0);
    // Pages count from 1. The two upper limits also keep the product for OFFSET far within 64
    // bits.
    if (rows < 1 || rows > MaxRowsPerPage || page < 1 || page > std::numeric_limits<int>::max()) {
        throw BadArgument("pagination");
    }
    const Json& search = context["searchCriteria"];
    CheckInbox(search["msgbox"]);
    const Json& kind = search["message.content.type"];
    const Json& read = search["read"];
    if ((!kind.IsNull() && !kind.IsInteger()) || (!read.IsNull() && !read.IsBool())) {
        throw BadArgument("searchCriteria");
    }
    const std::int64_t kindCriterion = kind.IsNull() ? Any : kind.AsInt64();
    // Becomes 0 or 1, as `is_read` stores it.
    const std::int64_t readCriterion = read.IsNull() ? Any : static_cast<std::int64_t>(read.AsBool());
    // Each criterion is bound twice, once for the test against -1 and once for the comparison. The
    // total covers all matching messages, not just this page.
    auto total =
        call.Store.Query(CountMatching, call.ProfileId, kindCriterion, kindCriterion, readCriterion, readCriterion);
    total.Next();
    // A missing order reads as -1, newest first; 0 or more gives the oldest first.
    const bool isNewestFirst = context["sortCriteria"]["mbCr"].AsInt(-1) < 0;
    Json items = Json::Array();
    // Page 3 with 20 rows skips (3 - 1) * 20 = 40 messages. A page past the end gives no items but
    // still the full count.
    auto found = call.Store.Query(isNewestFirst ? NewestFirst : OldestFirst, call.ProfileId, kindCriterion,
                                  kindCriterion, readCriterion, readCriterion, rows, (page - 1) * rows);
    while (found.Next()) {
        const Json from = Json::Object({{"id", found.Text(1)}, {"name", found.Text(2)}});
        // The stored content is what ReadContent built, so it parses back into the same three
        // fields.
        items.Add(
            DescribeMessage(found.Text(0), from, Json::Parse(found.Text(3)), found.Integer(4), found.Integer(5) != 0));
    }
    return Json::Object(
        {{"results", Json::Object({{"count", total.Integer(0)}, {"page", page}, {"items", std::move(items)}})}});
}

/// {"msgbox": "inbox", "msgIds": [...]}: only the caller's own; an id that is not refuses them all.
Json MarkMessagesRead(const Call& call) {
    CheckInbox(call.Arguments["msgbox"]);
    const Json& ids = call.Arguments["msgIds"];
    if (!ids.IsArray() || ids.Size() == 0 || ids.Size() > MaxIdsMarked) {
        throw BadArgument("msgIds");
    }
    for (const Json& id : ids.Items()) {
        // The owner is part of the condition, so another player's message is refused just like an
        // unknown id. A message already read still matches its row, so marking it again succeeds.
        if (call.Store.Run("UPDATE private_messages SET is_read = 1 WHERE owner_id = ? AND id = ?", call.ProfileId,
                           id.AsString()) == 0) {
            throw Refusal(404, Reason::MissingRecord, "There is no such message in the inbox");
        }
    }
    return Json::Object();
}

/// {"counts": {"inbox": {"total", "unread"}}}
Json GetMessageCounts(const Call& call) {
    // `is_read` is 0 or 1, so its sum counts the read messages: 5 messages with 2 read leave 3
    // unread. The sum over an empty inbox is null, which coalesce turns into 0.
    auto counts = call.Store.Query(
        "SELECT count(*), count(*) - coalesce(sum(is_read), 0) FROM private_messages WHERE owner_id = ?",
        call.ProfileId);
    counts.Next();
    const Json inbox = Json::Object({{"total", counts.Integer(0)}, {"unread", counts.Integer(1)}});
    return Json::Object({{"counts", Json::Object({{std::string(Inbox), inbox}})}});
}

const Operation sendMessage("messaging/send", SendMessage);
const Operation getMessagesPage("messaging/get_messages_page", GetMessagesPage);
const Operation markMessagesRead("messaging/mark_read", MarkMessagesRead);
const Operation getMessageCounts("messaging/counts", GetMessageCounts);

}  // namespace

void SendPrivateMessage(const Call& call, std::span<const std::string> toProfileIds, const Json& content) {
    const Json kept = ReadContent(content);
    // All recipients are checked before anything is stored or pushed, so one unknown id stops the
    // send before anyone is told of it.
    for (const std::string& profileId : toProfileIds) {
        if (!FindPlayerName(call, profileId)) {
            throw Refusal(404, Reason::MissingRecord, "There is no such player");
        }
    }
    // Comes after the checks, so content or recipients that are refused use up none of the
    // allowance. It runs once for each call, so a message to 20 players counts as one send.
    CheckFlood(call);
    // The calling player must have a profile, since value() throws without one. The name is copied
    // into each message, so a later rename does not change those already sent.
    const Json from = Json::Object({{"id", call.ProfileId}, {"name", FindPlayerName(call, call.ProfileId).value()}});
    for (const std::string& profileId : toProfileIds) {
        const std::string id = call.NewId();
        // Each copy has an id of its own, which the event carries too, so the recipient can mark
        // the message as read without first fetching a page. The 0 for `is_read` matches the
        // `false` in the event.
        call.Store.Run(
            "INSERT INTO private_messages (id, owner_id, sender_id, sender_name, kind, content, sent_at, is_read) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
            id, profileId, call.ProfileId, from["name"].AsString(), kept["type"].AsInt64(), kept.ToString(), call.Now);
        PushEvent(call, profileId, "messaging", "INCOMING", DescribeMessage(id, from, kept, call.Now, false));
    }
}

}  // namespace Server
