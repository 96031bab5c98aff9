/*
 * Keeps the teams, their members and the requests to join them, and answers the requests to read,
 * list, leave and manage a team. The operations check the caller with RequireMembership or
 * RequireOwner before they change rows; the functions after them are shared with other services
 * and leave most such checks to their callers. A player is in one team at most, which the unique
 * profile_id enforces. The summary is a JSON text that also holds the ban list, so changing either
 * means reading it, editing it and writing it back whole.
 */
#include "server/services/groups.h"

#include <algorithm>

#include "engine/data/utf8.h"
#include "server/backend/operation.h"
#include "server/services/leaderboards.h"

namespace Server {

namespace {

// ChannelOfGroup adds this and GroupOfChannel strips it, so both must use the same text.
constexpr std::string_view ChannelPrefix = "gr:";
constexpr std::string_view OwnerRole = "OWNER";
constexpr std::string_view MemberRole = "MEMBER";
// Measured with Utf8::Length, while the limit on addresses counts bytes.
constexpr size_t MaxPlayerNameLength = 64;
constexpr size_t MaxAddressBytes = 1024;
/// Milliseconds, as the game sends them, of a moment before 1970 or after 9999.
constexpr std::int64_t LatestMoment = 253'402'300'799'999;
/// A random listing answers no more than this.
constexpr std::int64_t MaxListedGroups = 50;

// The order of joining decides among members of the same level who takes over a group, so rows are numbered.
const Schema teamsSchema("teams", {{R"(
        CREATE TABLE IF NOT EXISTS teams (
            ordinal INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, owner_id TEXT NOT NULL, name TEXT NOT NULL,
            is_open BIGINT NOT NULL, summary TEXT NOT NULL, created_at BIGINT NOT NULL, updated_at BIGINT NOT NULL);
        CREATE TABLE IF NOT EXISTS team_members (
            ordinal INTEGER PRIMARY KEY, group_id TEXT NOT NULL, profile_id TEXT NOT NULL UNIQUE, role TEXT NOT NULL,
            attributes TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS team_requests (
            ordinal INTEGER PRIMARY KEY, group_id TEXT NOT NULL, profile_id TEXT NOT NULL, attributes TEXT NOT NULL,
            UNIQUE (group_id, profile_id)))",
                                    R"(
        CREATE TABLE IF NOT EXISTS teams (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, id TEXT NOT NULL UNIQUE,
            owner_id TEXT NOT NULL, name TEXT NOT NULL, is_open BIGINT NOT NULL, summary TEXT NOT NULL,
            created_at BIGINT NOT NULL, updated_at BIGINT NOT NULL);
        CREATE TABLE IF NOT EXISTS team_members (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, group_id TEXT NOT NULL,
            profile_id TEXT NOT NULL UNIQUE, role TEXT NOT NULL, attributes TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS team_requests (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, group_id TEXT NOT NULL,
            profile_id TEXT NOT NULL, attributes TEXT NOT NULL, UNIQUE (group_id, profile_id)))"},
                                   R"(
        CREATE INDEX IF NOT EXISTS team_members_by_group ON team_members (group_id, ordinal))"});

// One answer for a player in no team and a player in another one, as RequireMembership treats both
// alike.
Refusal NotMember() {
    return {403, Reason::AccessDenied, "The player is not in this team"};
}

// Reads the stored summary afresh, so a change to the list that is not yet written does not count.
bool IsBanned(const Call& call, std::string_view groupId, std::string_view profileId) {
    // Held by value, because the summary it comes from is a temporary that ends with this
    // statement.
    const Json banList = ReadSummary(call, groupId)["banList"];
    return std::ranges::any_of(banList.Items(), [&](const Json& id) { return id.AsString() == profileId; });
}

// Counts the rows rather than keeping a total that joining and leaving would have to update. An
// unknown team has 0 members.
int CountMembers(const Call& call, std::string_view groupId) {
    auto row = call.Store.Query("SELECT count(*) FROM team_members WHERE group_id = ?", groupId);
    row.Next();
    return static_cast<int>(row.Integer(0));
}

/// `key` names the argument that holds the value.
std::int64_t RequireCount(const Json& value, std::int64_t most, std::string_view key) {
    // Both ends are allowed: with a limit of 100,000, the values 0 and 100,000 pass, while -1 and
    // 100,001 are refused. The type is tested first, so a fraction or a text is refused rather
    // than converted.
    if (!value.IsInteger() || value.AsInt64() < 0 || value.AsInt64() > most) {
        throw BadArgument(key);
    }
    return value.AsInt64();
}

// Looser than RequirePlainValue: it measures bytes, lets empty text through and does not look for
// brackets or control characters. It suits ids and addresses rather than text written by players.
std::string RequireBoundedText(const Json& value, size_t maxBytes, std::string_view key) {
    if (!value.IsString() || value.AsString().size() > maxBytes || !Engine::Utf8::IsValid(value.AsString())) {
        throw BadArgument(key);
    }
    return value.AsString();
}

/// Whether any code point of the text is a control or a markup bracket, which a name or a line may not hold.
bool HasUnsafeCharacter(std::string_view text) {
    // The space, 0x20, is the lowest code point allowed, so line breaks and tabs count as unsafe.
    return std::ranges::any_of(Engine::Utf8::Decode(text), [](char32_t point) {
        return point < 0x20 || point == 0x7F || point == '<' || point == '>';
    });
}

/// A where-clause's "$regex" of a literal, which the game sends with every character but letters and digits escaped:
/// the literal, or nothing for a pattern that is more than that.
std::optional<std::string> LiteralOfPattern(std::string_view pattern) {
    std::string literal;
    for (size_t index = 0; index < pattern.size(); ++index) {
        const unsigned char character = static_cast<unsigned char>(pattern[index]);
        if (character == '\\') {
            // A backslash at the very end escapes nothing, so the pattern is no literal.
            if (++index == pattern.size()) {
                return std::nullopt;
            }
            // The byte after a backslash is taken as it stands, so "a\.b" gives "a.b", while an
            // unescaped "a.b" is refused below. If the escaped character is longer than one byte,
            // its remaining bytes are 0x80 or above and pass through the next branch.
            literal += pattern[index];
        } else if (std::isalnum(character) || character >= 0x80 || character == ' ') {
            literal += pattern[index];
        } else {
            return std::nullopt;
        }
    }
    return literal;
}

/// The text as a LIKE pattern that finds it anywhere, its own wildcards taken literally.
std::string ContainsPattern(std::string_view literal) {
    std::string pattern = "%";
    for (const char character : literal) {
        // The exclamation mark is the escape character that the query declares, so it must be
        // escaped itself. "50%_A!" becomes "%50!%!_a!!%", in lower case because the query compares
        // with lower(name). An empty literal gives "%%", which matches every name.
        if (character == '%' || character == '_' || character == '!') {
            pattern += '!';
        }
        pattern += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return pattern + "%";
}

// Takes the rows by value and uses them up; the id must be the first column selected.
std::vector<std::string> ToIds(Rows rows) {
    std::vector<std::string> ids;
    while (rows.Next()) {
        ids.push_back(rows.Text(0));
    }
    return ids;
}

// Reads each team in full with its members, so the cost grows with the number of ids. ReadGroup
// throws for an id without a team, which would refuse the whole listing.
Json ListGroups(const Call& call, const std::vector<std::string>& ids) {
    Json groups = Json::Array();
    for (const std::string& id : ids) {
        groups.Add(ReadGroup(call, id));
    }
    return Json::Object({{"count", static_cast<std::int64_t>(ids.size())}, {"groups", std::move(groups)}});
}

/// The where-clause that a random listing accepts: {"name": {"$regex": escaped text, "$options": "i"}}, or
/// {"memberCount": {"$gte": least, "$lt": bound}}.
std::vector<std::string> FindMatchingGroups(const Call& call, const Json& where, std::int64_t limit) {
    // A name decides alone: if the clause also holds "memberCount", that part is not looked at.
    if (const Json* name = where.Find("name")) {
        const std::optional<std::string> literal = LiteralOfPattern((*name)["$regex"].AsString());
        // The search ignores case in any event, so a clause that does not ask for this with "i" is
        // refused rather than answered differently than it asks. The length of the literal is
        // measured in bytes, after unescaping.
        if (!literal || (*name)["$options"].AsString() != "i" || literal->size() > 256) {
            throw BadArgument("where");
        }
        return ToIds(
            call.Store.Query("SELECT id FROM teams WHERE lower(name) LIKE ? ESCAPE '!' ORDER BY random() LIMIT ?",
                             ContainsPattern(*literal), limit));
    }
    const Json& count = where["memberCount"];
    if (!count["$gte"].IsInteger() || !count["$lt"].IsInteger()) {
        throw BadArgument("where");
    }
    // BETWEEN includes both ends while "$lt" does not, hence the subtraction: "$gte" 1 and "$lt"
    // 50 find teams of 1 to 49 members.
    return ToIds(call.Store.Query(
        "SELECT id FROM teams WHERE (SELECT count(*) FROM team_members WHERE group_id = teams.id) BETWEEN ? AND ? "
        "ORDER BY random() LIMIT ?",
        count["$gte"].AsInt64(), count["$lt"].AsInt64() - 1, limit));
}

// The group service

/// {"groupId"}
Json ReadGroupOperation(const Call& call) {
    // No membership is asked for, so players outside the team can read it too.
    const std::string& groupId = call.RequireName("groupId");
    RequireGroup(call, groupId);
    return ReadGroup(call, groupId);
}

/// {"where", "maxReturn"}: at most that many groups that match, in a random order.
Json ListRandomGroups(const Call& call) {
    const std::int64_t limit = call.RequireInteger("maxReturn");
    // The lower bound matters as much as the upper one: SQLite takes a negative LIMIT as no limit
    // at all.
    if (limit < 1 || limit > MaxListedGroups) {
        throw BadArgument("maxReturn");
    }
    return ListGroups(call, FindMatchingGroups(call, call.RequireObject("where"), limit));
}

/// {"groupId"}: the last member to leave takes the group away. An owner hands it over before leaving a group
/// that others are in.
Json LeaveGroup(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    const Membership membership = RequireMembership(call, groupId);
    // Counted before the row is deleted, so the number includes the caller: 1 means that nobody is
    // left afterwards.
    const int count = CountMembers(call, groupId);
    if (membership.Role == OwnerRole && count > 1) {
        throw Refusal(409, Reason::AccessDenied, "The owner hands the team over before leaving it");
    }
    // The profile id is enough to find the row, since a player has only one and RequireMembership
    // has shown that it belongs to this team.
    call.Store.Run("DELETE FROM team_members WHERE profile_id = ?", call.ProfileId);
    if (count == 1) {
        // Neither the requests nor the leaderboard entries are tied to the team by a foreign key,
        // so each is removed explicitly.
        call.Store.Run("DELETE FROM team_requests WHERE group_id = ?", groupId);
        call.Store.Run("DELETE FROM teams WHERE id = ?", groupId);
        RemoveGroupEntries(call.Store, groupId);
    }
    return Json::Object();
}

/// {"groupId", "profileId"}: the owner turns a request down.
Json RejectJoinRequest(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    RequireOwner(call, groupId);
    // Taking the request deletes it, and the attributes that come back are dropped. A second
    // rejection of the same player therefore finds nothing and gets 404.
    if (!TakeJoinRequest(call, groupId, call.RequireName("profileId"))) {
        throw Refusal(404, Reason::MissingRecord, "The player has not asked to join");
    }
    return Json::Object();
}

/// {"groupId", "version", "summaryData"}: the owner's copy of the summary. The score is the server's, raised only by
/// the members' level passes, and an older copy never takes it back.
Json UpdateSummary(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    RequireOwner(call, groupId);
    const Json& sent = call.RequireObject("summaryData");
    // Starts from the stored summary and overwrites only the fields below. Whatever else it holds,
    // the score included, stays as it was, even if the owner sent another value.
    Json summary = ReadSummary(call, groupId);
    // Shown to every player who looks for a team, so held to the same plain text as at the team's creation.
    for (const std::string_view key : {"language", "country", "city"}) {
        summary[key] = RequirePlainValue(sent[key], MaxSummaryPlaceLength, true, "summaryData");
    }
    summary["description"] = RequirePlainValue(sent["description"], MaxSummaryDescriptionLength, true, "summaryData");
    summary["minLevel"] = RequireCount(sent["minLevel"], 100'000, "summaryData");
    Json banList = Json::Array();
    // The list sent replaces the stored one as a whole, so an id that is left out is no longer
    // banned.
    for (const Json& id : sent["banList"].Items()) {
        banList.Add(RequireBoundedText(id, 256, "summaryData"));
    }
    if (!sent["banList"].IsArray() || banList.Size() > 1000) {
        throw BadArgument("summaryData");
    }
    summary["banList"] = std::move(banList);
    // Written only once every field has passed, so a refused request leaves the stored summary
    // untouched.
    WriteSummary(call, groupId, summary);
    return Json::Object();
}

const Operation readGroup("group/read", ReadGroupOperation);
const Operation listRandomGroups("group/list_random", ListRandomGroups);
const Operation leaveGroup("group/leave", LeaveGroup);
const Operation rejectJoinRequest("group/reject_join_request", RejectJoinRequest);
const Operation updateSummary("group/update_summary", UpdateSummary);

}  // namespace

// Compares exactly, so "owner" in lower case is no role. An "ADMIN" is known here but does not
// pass RequireOwner.
bool IsRoleName(std::string_view role) {
    return role == OwnerRole || role == "ADMIN" || role == MemberRole;
}

// Finds the player's team, whichever it is; one row at most can match.
std::optional<Membership> FindMembership(const Call& call, std::string_view profileId) {
    auto row = call.Store.Query("SELECT group_id, role FROM team_members WHERE profile_id = ?", profileId);
    if (!row.Next()) {
        return std::nullopt;
    }
    return Membership{.GroupId = row.Text(0), .Role = row.Text(1)};
}

// Always about the caller, not about another player named in the request.
Membership RequireMembership(const Call& call, std::string_view groupId) {
    std::optional<Membership> membership = FindMembership(call, call.ProfileId);
    if (!membership || membership->GroupId != groupId) {
        throw NotMember();
    }
    return *membership;
}

// Goes by the role in team_members, not by owner_id in teams. SetRole writes both when it names an
// owner, so that they agree.
void RequireOwner(const Call& call, std::string_view groupId) {
    if (RequireMembership(call, groupId).Role != OwnerRole) {
        throw Refusal(403, Reason::AccessDenied, "Only the team's owner may do this");
    }
}

void RequireGroup(const Call& call, std::string_view groupId) {
    if (!call.Store.Query("SELECT 1 FROM teams WHERE id = ?", groupId).Next()) {
        throw Refusal(404, Reason::MissingRecord, "There is no such team");
    }
}

// Gives an empty name for an unknown team, where ReadGroup throws.
std::string ReadGroupName(const Call& call, std::string_view groupId) {
    auto group = call.Store.Query("SELECT name FROM teams WHERE id = ?", groupId);
    return group.Next() ? group.Text(0) : std::string();
}

// The team's row stays open while the members are queried, because its columns are read only when
// the reply is put together.
Json ReadGroup(const Call& call, std::string_view groupId) {
    auto group = call.Store.Query(
        "SELECT owner_id, name, is_open, summary, created_at, updated_at FROM teams WHERE id = ?", groupId);
    if (!group.Next()) {
        throw Refusal(404, Reason::MissingRecord, "There is no such team");
    }
    Json members = Json::Object();
    for (auto rows = call.Store.Query(
             "SELECT profile_id, role, attributes FROM team_members WHERE group_id = ? ORDER BY ordinal", groupId);
         rows.Next();) {
        // Keyed by profile id, and added in the order of joining.
        members[rows.Text(0)] = Json::Object({{"role", rows.Text(1)}, {"attributes", Json::Parse(rows.Text(2))}});
    }
    // Entries in braces are evaluated from first to last, so "memberCount" must stay ahead of
    // "members": the move there empties the object that is being counted.
    return Json::Object({{"groupId", groupId},
                         {"ownerId", group.Text(0)},
                         {"name", group.Text(1)},
                         {"isOpenGroup", group.Integer(2) != 0},
                         {"summaryData", Json::Parse(group.Text(3))},
                         {"memberCount", static_cast<std::int64_t>(members.Size())},
                         {"members", std::move(members)},
                         {"createdAt", group.Integer(4)},
                         {"updatedAt", group.Integer(5)}});
}

std::vector<std::string> ReadMemberIds(const Call& call, std::string_view groupId) {
    return ToIds(call.Store.Query("SELECT profile_id FROM team_members WHERE group_id = ? ORDER BY ordinal", groupId));
}

// A player who is not in this team gets an empty object, the same as a member whose attributes are
// empty.
Json ReadMemberAttributes(const Call& call, std::string_view groupId, std::string_view profileId) {
    auto row = call.Store.Query("SELECT attributes FROM team_members WHERE group_id = ? AND profile_id = ?", groupId,
                                profileId);
    return row.Next() ? Json::Parse(row.Text(0)) : Json::Object();
}

// Gives an empty object for an unknown team, so a caller that must tell the two apart calls
// RequireGroup first.
Json ReadSummary(const Call& call, std::string_view groupId) {
    auto row = call.Store.Query("SELECT summary FROM teams WHERE id = ?", groupId);
    return row.Next() ? Json::Parse(row.Text(0)) : Json::Object();
}

// Replaces the whole text, so callers pass a summary that they have read and edited, not just the
// changed fields. It also moves updated_at.
void WriteSummary(const Call& call, std::string_view groupId, const Json& summary) {
    call.Store.Run("UPDATE teams SET summary = ?, updated_at = ? WHERE id = ?", summary.ToString(), call.Now, groupId);
}

// Builds a new object from the six known fields, so anything else that the game sends is dropped
// and does not reach the database.
Json RequireMemberAttributes(const Call& call, std::string_view key) {
    const Json& sent = call.RequireObject(key);
    // A new player may have no name yet.
    const std::string& name = sent["name"].AsString();
    if (!sent["name"].IsString() || Engine::Utf8::Length(name) > MaxPlayerNameLength || HasUnsafeCharacter(name)) {
        throw BadArgument(key);
    }
    return Json::Object({{"name", name},
                         {"lastLevel", RequireCount(sent["lastLevel"], 100'000, key)},
                         {"medalCount", RequireCount(sent["medalCount"], 1'000'000'000, key)},
                         {"helpCount", RequireCount(sent["helpCount"], 1'000'000'000, key)},
                         {"lastActive", RequireCount(sent["lastActive"], LatestMoment, key)},
                         {"avatarUrl", RequireBoundedText(sent["avatarUrl"], MaxAddressBytes, key)}});
}

// The reference points into the call's arguments and is good only as long as they are.
const std::string& RequirePlainText(const Call& call, std::string_view key, size_t maxLength, bool mayBeEmpty) {
    return RequirePlainValue(call.Arguments[key], maxLength, mayBeEmpty, key);
}

const std::string& RequirePlainValue(const Json& value, size_t maxLength, bool mayBeEmpty, std::string_view key) {
    const std::string& text = value.AsString();
    // Validity is tested before length and characters, so both of those work on well-formed text.
    // The limit applies to Utf8::Length, so a letter of several bytes does not use up more of it.
    if (!value.IsString() || (text.empty() && !mayBeEmpty) || !Engine::Utf8::IsValid(text) ||
        Engine::Utf8::Length(text) > maxLength || HasUnsafeCharacter(text)) {
        throw BadArgument(key);
    }
    return text;
}

// Stores the name, summary and attributes as given, so callers check them first, for instance with
// RequirePlainText and RequireMemberAttributes. The owner is recorded twice, in the team's row and
// as its first member.
std::string CreateGroup(const Call& call, const std::string& name, bool isOpen, const Json& summary,
                        const Json& ownerAttributes) {
    if (FindMembership(call, call.ProfileId)) {
        throw Refusal(409, Reason::AccessDenied, "The player is in a team already");
    }
    const std::string id = call.NewId();
    call.Store.Run(
        "INSERT INTO teams (id, owner_id, name, is_open, summary, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        id, call.ProfileId, name, isOpen ? 1 : 0, summary.ToString(), call.Now, call.Now);
    call.Store.Run("INSERT INTO team_members (group_id, profile_id, role, attributes) VALUES (?, ?, ?, ?)", id,
                   call.ProfileId, OwnerRole, ownerAttributes.ToString());
    // Drops the player's requests to all teams, since a player who has a team can no longer be
    // accepted elsewhere.
    call.Store.Run("DELETE FROM team_requests WHERE profile_id = ?", call.ProfileId);
    return id;
}

// Answers with false where AddMember refuses. The three conditions are the same in both and must
// stay so, or a player reported as able to join would then be turned away.
bool CanJoin(const Call& call, std::string_view groupId, std::string_view profileId) {
    return !FindMembership(call, profileId) && !IsBanned(call, groupId, profileId) &&
           CountMembers(call, groupId) < MaxGroupMembers;
}

// Takes the team's existence for granted: an unknown id has no ban list and no members, so it
// would pass these checks.
void AddMember(const Call& call, std::string_view groupId, std::string_view profileId, const Json& attributes) {
    if (FindMembership(call, profileId)) {
        throw Refusal(409, Reason::AccessDenied, "The player is in a team already");
    }
    if (IsBanned(call, groupId, profileId)) {
        throw Refusal(403, Reason::AccessDenied, "The player is banned from this team");
    }
    // The count excludes the newcomer, so the last free place is still given when the count is one
    // below the limit.
    if (CountMembers(call, groupId) >= MaxGroupMembers) {
        throw Refusal(409, Reason::AccessDenied, "The team is full");
    }
    call.Store.Run("INSERT INTO team_members (group_id, profile_id, role, attributes) VALUES (?, ?, ?, ?)", groupId,
                   profileId, MemberRole, attributes.ToString());
    call.Store.Run("DELETE FROM team_requests WHERE profile_id = ?", profileId);
    call.Store.Run("UPDATE teams SET updated_at = ? WHERE id = ?", call.Now, groupId);
}

// Does not look at the number of members, so a player can ask to join a full team; room is checked
// when the member is added.
void AddJoinRequest(const Call& call, std::string_view groupId, const Json& attributes) {
    if (FindMembership(call, call.ProfileId)) {
        throw Refusal(409, Reason::AccessDenied, "The player is in a team already");
    }
    if (IsBanned(call, groupId, call.ProfileId)) {
        throw Refusal(403, Reason::AccessDenied, "The player is banned from this team");
    }
    // Asking again is no error: it refreshes the attributes and keeps the single row that the
    // unique pair allows.
    call.Store.Run(
        "INSERT INTO team_requests (group_id, profile_id, attributes) VALUES (?, ?, ?) "
        "ON CONFLICT (group_id, profile_id) DO UPDATE SET attributes = excluded.attributes",
        groupId, call.ProfileId, attributes.ToString());
}

// Reads and removes the request in one go, so it can be used once. The attributes come back for
// the caller, who can pass them on to AddMember.
std::optional<Json> TakeJoinRequest(const Call& call, std::string_view groupId, std::string_view profileId) {
    auto row = call.Store.Query("SELECT attributes FROM team_requests WHERE group_id = ? AND profile_id = ?", groupId,
                                profileId);
    if (!row.Next()) {
        return std::nullopt;
    }
    Json attributes = Json::Parse(row.Text(0));
    call.Store.Run("DELETE FROM team_requests WHERE group_id = ? AND profile_id = ?", groupId, profileId);
    return attributes;
}

// Touches only the player named. When a team changes hands, the former owner keeps the old role
// until another call sets a new one. Neither the role's name nor the membership is checked here.
void SetRole(const Call& call, std::string_view groupId, std::string_view profileId, std::string_view role) {
    call.Store.Run("UPDATE team_members SET role = ? WHERE group_id = ? AND profile_id = ?", role, groupId, profileId);
    if (role == OwnerRole) {
        call.Store.Run("UPDATE teams SET owner_id = ?, updated_at = ? WHERE id = ?", profileId, call.Now, groupId);
    }
}

void WriteMemberAttributes(const Call& call, std::string_view groupId, std::string_view profileId,
                           const Json& attributes) {
    call.Store.Run("UPDATE team_members SET attributes = ? WHERE group_id = ? AND profile_id = ?",
                   attributes.ToString(), groupId, profileId);
}

// Also works for a player who has only asked to join: the first deletion then finds no row, and
// the request still goes.
void BanMember(const Call& call, std::string_view groupId, std::string_view profileId) {
    call.Store.Run("DELETE FROM team_members WHERE group_id = ? AND profile_id = ?", groupId, profileId);
    call.Store.Run("DELETE FROM team_requests WHERE group_id = ? AND profile_id = ?", groupId, profileId);
    Json summary = ReadSummary(call, groupId);
    // Keeps an id from being listed twice if the player is banned again. The summary is written
    // back either way, so updated_at moves even then.
    if (!IsBanned(call, groupId, profileId)) {
        summary["banList"].Add(std::string(profileId));
    }
    WriteSummary(call, groupId, summary);
}

std::string ChannelOfGroup(std::string_view groupId) {
    return std::string(ChannelPrefix).append(groupId);
}

// The reverse of ChannelOfGroup: "gr:abc" gives "abc". Any other kind of channel gives an empty
// text, as does the bare prefix, so callers must read that as no team.
std::string GroupOfChannel(std::string_view channelId) {
    return channelId.starts_with(ChannelPrefix) ? std::string(channelId.substr(ChannelPrefix.size())) : "";
}

}  // namespace Server
