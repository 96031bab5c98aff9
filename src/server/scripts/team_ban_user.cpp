#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId", "profileId": a member}: the owner puts a member out for good.
Json BanUser(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    const std::string& banned = call.RequireName("profileId");
    RequireOwner(call, groupId);
    const std::optional<Membership> target = FindMembership(call, banned);
    if (banned == call.ProfileId || !target || target->GroupId != groupId) {
        throw Refusal(403, Reason::AccessDenied, "Only another member of the team can be banned");
    }
    BanMember(call, groupId, banned);
    return Json::Object();
}

const Script banUser("team/team_ban_user", BanUser);

}  // namespace

}  // namespace Server
