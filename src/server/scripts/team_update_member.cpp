#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId", "profileId": the caller, "role": the caller's own, "jsonAttributes"}: a member keeps their record
/// current. Nobody writes another's record or gives themselves a role.
Json UpdateMember(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    if (call.RequireName("profileId") != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "A player updates only their own record");
    }
    if (RequireMembership(call, groupId).Role != call.RequireName("role")) {
        throw Refusal(403, Reason::AccessDenied, "A player cannot change their own role");
    }
    WriteMemberAttributes(call, groupId, call.ProfileId, RequireMemberAttributes(call, "jsonAttributes"));
    return Json::Object();
}

const Script updateMember("team/team_update_member", UpdateMember);

}  // namespace

}  // namespace Server
