#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId", "profileId": the caller, "jsonAttributes"}: joins an open team, or asks to join a closed one, whose
/// owner then answers. Answers {"data": team} either way.
Json JoinTeam(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    if (call.RequireName("profileId") != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "A player joins only as themselves");
    }
    const Json attributes = RequireMemberAttributes(call, "jsonAttributes");
    const Json team = ReadGroup(call, groupId);
    if (team["isOpenGroup"].AsBool()) {
        AddMember(call, groupId, call.ProfileId, attributes);
        return Json::Object({{"data", ReadGroup(call, groupId)}});
    }
    AddJoinRequest(call, groupId, attributes);
    return Json::Object({{"data", team}});
}

const Script joinTeam("team/team_join", JoinTeam);

}  // namespace

}  // namespace Server
