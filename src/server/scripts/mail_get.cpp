#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

constexpr SqlText MailsOfPlayer = R"(
    SELECT id, created_at, data FROM mails
    WHERE addressee_id = ?
        OR (addressee_id = '' AND (team = '' OR team = ?) AND (country = '' OR country = ?)
            AND (language = '' OR language = ?))
    ORDER BY ordinal)";

/// A team's mail is for its members: the team that the game remembers counts only while the player is in it, which
/// a save of an earlier team may not know yet.
std::string TeamOfCaller(const Call& call, const std::string& remembered) {
    const std::optional<Membership> membership = FindMembership(call, call.ProfileId);
    return membership && membership->GroupId == remembered ? remembered : "";
}

/// {"profileId", "lastLevel", "groupId", "language", "country"}: the mails for the calling player, oldest first. The
/// game itself checks the versions and the level that a mail asks for.
Json GetMail(const Call& call) {
    if (call.RequireName("profileId") != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "Only a player's own mail can be read");
    }
    const Json& team = call.Arguments["groupId"];
    const Json& country = call.Arguments["country"];
    const Json& language = call.Arguments["language"];
    if (!team.IsString() || !country.IsString() || !language.IsString()) {
        throw BadArgument("groupId");
    }
    Json mails = Json::Array();
    for (auto rows = call.Store.Query(MailsOfPlayer, call.ProfileId, TeamOfCaller(call, team.AsString()),
                                      country.AsString(), language.AsString());
         rows.Next();) {
        mails.Add(Json::Object({{"entityId", rows.Text(0)},
                                {"entityType", "mail"},
                                {"createdAt", rows.Integer(1)},
                                {"data", Json::Parse(rows.Text(2))}}));
    }
    const auto count = static_cast<std::int64_t>(mails.Size());
    return Json::Object({{"entityListCount", count}, {"entityList", std::move(mails)}});
}

const Script getMail("mail/mail_get", GetMail);

}  // namespace

}  // namespace Server
