#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId", "profileId": the caller, "role", "jsonAttributes"}: a member keeps their record current. Nobody
/// writes another's record, and the role stays the one that the team gave: a member's game may not have heard yet of
/// a hand-over.
Json UpdateMember(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    if (call.RequireName("profileId") != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "A player updates only their own record");
    }
    if (!IsRoleName(call.RequireName("role"))) {
        throw BadArgument("role");
    }
    RequireMembership(call, groupId);
    WriteMemberAttributes(call, groupId, call.ProfileId, RequireMemberAttributes(call, "jsonAttributes"));
    return Json::Object();
}

const Script updateMember("team/team_update_member", UpdateMember);

}  // namespace

}  // namespace Server
