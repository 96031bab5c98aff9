#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/backend/call.h"

/// Teams, which the backend keeps as groups of players, each with the one chat channel "gr:<group id>". A player is in
/// one group at most. A closed group keeps who asked to join until its owner answers.
namespace Server {

/// A group holds at most this many players.
constexpr int MaxGroupMembers = 50;
/// Code points of a summary's language, country or city, and of its description, at creation and at every update.
constexpr size_t MaxSummaryPlaceLength = 64;
constexpr size_t MaxSummaryDescriptionLength = 200;

struct Membership {
    std::string GroupId;
    /// "OWNER", "ADMIN" or "MEMBER".
    std::string Role;
};

bool IsRoleName(std::string_view role);
/// The group that the player is in, if any.
std::optional<Membership> FindMembership(const Call& call, std::string_view profileId);
/// The caller's membership of that group; refuses anyone else.
Membership RequireMembership(const Call& call, std::string_view groupId);
/// Refuses a caller who does not own the group.
void RequireOwner(const Call& call, std::string_view groupId);
/// Refuses a group that does not exist.
void RequireGroup(const Call& call, std::string_view groupId);

/// {"groupId", "ownerId", "name", "isOpenGroup", "summaryData", "memberCount", "members": {id: {"role",
/// "attributes"}}, "createdAt", "updatedAt"}, the members in the order in which they joined.
Json ReadGroup(const Call& call, std::string_view groupId);
std::vector<std::string> ReadMemberIds(const Call& call, std::string_view groupId);
/// Empty for a group that is gone.
std::string ReadGroupName(const Call& call, std::string_view groupId);
/// The member's attributes, as the member last wrote them.
Json ReadMemberAttributes(const Call& call, std::string_view groupId, std::string_view profileId);
Json ReadSummary(const Call& call, std::string_view groupId);
void WriteSummary(const Call& call, std::string_view groupId, const Json& summary);

/// The member record that a player writes of themselves, from the argument `key`: the known keys only, each checked.
Json RequireMemberAttributes(const Call& call, std::string_view key);
/// Bounds the text to `maxLength` code points, and refuses controls and markup brackets.
const std::string& RequirePlainText(const Call& call, std::string_view key, size_t maxLength, bool mayBeEmpty);
/// The same for a value inside an argument; `key` names the argument.
const std::string& RequirePlainValue(const Json& value, size_t maxLength, bool mayBeEmpty, std::string_view key);

/// Answers the new group's id; the caller becomes its owner.
std::string CreateGroup(const Call& call, const std::string& name, bool isOpen, const Json& summary,
                        const Json& ownerAttributes);
/// Whether the player may join: not in a group, not banned from this one, and room in it.
bool CanJoin(const Call& call, std::string_view groupId, std::string_view profileId);
/// Refuses a player who is in a group or banned from this one, and a full group.
void AddMember(const Call& call, std::string_view groupId, std::string_view profileId, const Json& attributes);
/// Refuses a player who is already in a group or banned from this one; asking again renews the request.
void AddJoinRequest(const Call& call, std::string_view groupId, const Json& attributes);
/// The attributes with which the player asked to join; none when there is no such request.
std::optional<Json> TakeJoinRequest(const Call& call, std::string_view groupId, std::string_view profileId);
void SetRole(const Call& call, std::string_view groupId, std::string_view profileId, std::string_view role);
void WriteMemberAttributes(const Call& call, std::string_view groupId, std::string_view profileId,
                           const Json& attributes);
/// Takes the member out, and their join requests to it, and puts them on its ban list.
void BanMember(const Call& call, std::string_view groupId, std::string_view profileId);

std::string ChannelOfGroup(std::string_view groupId);
/// Empty for a text that names no group's channel.
std::string GroupOfChannel(std::string_view channelId);

}  // namespace Server
