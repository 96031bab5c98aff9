#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// An owner idle for longer may be replaced by any member.
constexpr std::int64_t IdleOwnerMilliseconds = 30LL * 24 * 3600 * 1000;

bool IsOwnerIdle(const Call& call, const std::string& groupId, const std::string& ownerId) {
    const std::int64_t lastActive = ReadMemberAttributes(call, groupId, ownerId)["lastActive"].AsInt64();
    return call.Now - lastActive > IdleOwnerMilliseconds;
}

/// {"groupId", "profileId": another member}: the owner hands the team over, or a member takes it from an owner who
/// has not played for 30 days.
Json AssignNewOwner(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    const std::string& newOwner = call.RequireName("profileId");
    const Membership caller = RequireMembership(call, groupId);
    const std::string owner = ReadGroup(call, groupId)["ownerId"].AsString();
    if (owner != call.ProfileId && !IsOwnerIdle(call, groupId, owner)) {
        throw Refusal(403, Reason::AccessDenied, "Only the team's owner may hand it over");
    }
    const std::optional<Membership> target = FindMembership(call, newOwner);
    if (newOwner == owner || !target || target->GroupId != groupId) {
        throw Refusal(403, Reason::AccessDenied, "The new owner must be another member of the team");
    }
    SetRole(call, groupId, owner, "MEMBER");
    SetRole(call, groupId, newOwner, "OWNER");
    return Json::Object();
}

const Script assignNewOwner("team/team_assign_new_owner", AssignNewOwner);

}  // namespace

}  // namespace Server
