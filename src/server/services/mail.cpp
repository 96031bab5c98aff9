/*
 * Checks mail and stores it, one row for each mail, even one meant for every player.
 * SendOperatorMail admits the holder of the operators' key, makes sure that a named addressee
 * exists, and hands over to StoreMail, which other services can call too. StoreMail builds the
 * stored JSON field by field from what it knows, so unknown fields are dropped. The checks run
 * while that JSON is built, before the insert, so a refused mail writes no row.
 */
#include "server/services/mail.h"

#include "server/backend/operation.h"
#include "server/operator_key.h"

// Mail from the game's operators, or from one player to another, which the game takes into its inbox (see the
// scripts "mail/mail_get" and "mail/mail_delete").

namespace Server {

namespace {

constexpr size_t MaxTitleBytes = 128;
constexpr size_t MaxBodyBytes = 4096;
constexpr size_t MaxPropertyBytes = 64;
constexpr size_t MaxGifts = 10;
constexpr std::int64_t MaxGiftCount = 100'000;

// The same table in two SQL dialects, which must be changed together. The database numbers
// `ordinal` itself in both, so inserts leave it out, and the index keeps one addressee's mails in
// that order.
const Schema mailSchema("mail", {{R"(
        CREATE TABLE IF NOT EXISTS mails (
            ordinal INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, addressee_id TEXT NOT NULL, sender_id TEXT NOT NULL,
            team TEXT NOT NULL, country TEXT NOT NULL, language TEXT NOT NULL, created_at BIGINT NOT NULL,
            data TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS mails_by_addressee ON mails (addressee_id, ordinal))",
                                  R"(
        CREATE TABLE IF NOT EXISTS mails (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, id TEXT NOT NULL UNIQUE,
            addressee_id TEXT NOT NULL, sender_id TEXT NOT NULL, team TEXT NOT NULL, country TEXT NOT NULL,
            language TEXT NOT NULL, created_at BIGINT NOT NULL, data TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS mails_by_addressee ON mails (addressee_id, ordinal))"}});

// An absent or null text becomes empty, but one of the wrong type or above the limit is refused,
// not cut. The limit counts bytes: 128 bytes hold only 64 letters of two bytes each.
std::string ReadText(const Json& object, std::string_view key, size_t maxBytes) {
    const Json& value = object[key];
    if (!value.IsNull() && (!value.IsString() || value.AsString().size() > maxBytes)) {
        throw BadArgument(key);
    }
    return value.IsNull() ? "" : value.AsString();
}

// Absent or null counts as 0; a number written as a string is refused.
std::int64_t ReadInteger(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (!value.IsNull() && !value.IsInteger()) {
        throw BadArgument(key);
    }
    return value.AsInt64(0);
}

Json ReadGifts(const Json& gifts) {
    if (!gifts.IsNull() && (!gifts.IsArray() || gifts.Size() > MaxGifts)) {
        throw BadArgument("gifts");
    }
    // Each gift is rebuilt from its type and count alone, so nothing else the sender put in is
    // stored.
    Json kept = Json::Array();
    for (const Json& gift : gifts.Items()) {
        // A missing count reads as 0 and a missing type as empty, so the check below refuses both.
        const std::int64_t count = ReadInteger(gift, "count");
        const std::string type = ReadText(gift, "type", MaxPropertyBytes);
        if (!gift.IsObject() || type.empty() || count < 1 || count > MaxGiftCount) {
            throw BadArgument("gifts");
        }
        kept.Add(Json::Object({{"type", type}, {"count", count}}));
    }
    return kept;
}

Json ReadProperties(const Json& properties, const MailAddress& address) {
    if (!properties.IsNull() && !properties.IsObject()) {
        throw BadArgument("properties");
    }
    // "user_id" comes from the address and not from the given properties, so the mail cannot name
    // a player other than its addressee. It is empty in a mail for everyone.
    return Json::Object({{"start_version", ReadText(properties, "start_version", MaxPropertyBytes)},
                         {"version", ReadText(properties, "version", MaxPropertyBytes)},
                         {"level_progress", ReadInteger(properties, "level_progress")},
                         {"user_id", address.ProfileId},
                         {"user_team", ReadText(properties, "user_team", MaxPropertyBytes)},
                         {"country", ReadText(properties, "country", MaxPropertyBytes)},
                         {"language", ReadText(properties, "language", MaxPropertyBytes)}});
}

bool IsOperator(const Call& call) {
    return IsOperatorKey(call.Options.OperatorKey, call.Session);
}

/// With the operators' key as the session: {"toProfileId": one player, or absent for all, "mail": {...}}.
Json SendOperatorMail(const Call& call) {
    if (!IsOperator(call)) {
        throw Refusal(403, Reason::AccessDenied, "Only the game's operators send mail this way");
    }
    // SenderId stays empty, which marks the mail as the operators' own. An empty ProfileId means
    // every player, so there is no profile to look up.
    const MailAddress address{.ProfileId = ReadText(call.Arguments, "toProfileId", MaxPropertyBytes)};
    if (!address.ProfileId.empty()) {
        auto profile = call.Store.Query("SELECT 1 FROM profiles WHERE id = ?", address.ProfileId);
        if (!profile.Next()) {
            throw Refusal(404, Reason::MissingRecord, "There is no such player");
        }
    }
    return Json::Object({{"entityId", StoreMail(call, address, call.RequireObject("mail"))}});
}

// Open to anyone because the operators' key comes in place of a player's session; SendOperatorMail
// checks it before it reads any argument.
const Operation sendOperatorMail("mail/send", SendOperatorMail, Access::Anyone);

}  // namespace

std::string StoreMail(const Call& call, const MailAddress& address, const Json& mail) {
    // Read ahead of the rest because the values are used twice, inside the stored JSON and as
    // columns of the row.
    const Json properties = ReadProperties(mail["properties"], address);
    const Json& autorun = mail["autorun"];
    // Absent is allowed, but 1 or "true" is refused.
    if (!autorun.IsNull() && !autorun.IsBool()) {
        throw BadArgument("autorun");
    }
    Json data = Json::Object({{"title", ReadText(mail, "title", MaxTitleBytes)},
                              {"body", ReadText(mail, "body", MaxBodyBytes)},
                              {"signature", ReadText(mail, "signature", MaxTitleBytes)},
                              {"priority", ReadInteger(mail, "priority")},
                              {"autorun", autorun.AsBool()},
                              {"gifts", ReadGifts(mail["gifts"])},
                              {"properties", properties}});
    // Without an address the mail has neither key, and a "urlLabel" sent alone is ignored
    // unchecked.
    const std::string url = ReadText(mail, "url", MaxTitleBytes);
    if (!url.empty()) {
        data["url"] = url;
        data["urlLabel"] = ReadText(mail, "urlLabel", MaxPropertyBytes);
    }
    const std::string id = call.NewId();
    // Team, country and language repeat what `data` holds, so that a query can match them without
    // parsing the JSON.
    call.Store.Run(
        "INSERT INTO mails (id, addressee_id, sender_id, team, country, language, created_at, data) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        id, address.ProfileId, address.SenderId, properties["user_team"].AsString(), properties["country"].AsString(),
        properties["language"].AsString(), call.Now, data.ToString());
    return id;
}

}  // namespace Server
