#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId", "userId"}: the owner lets in a player who asked. {"success", "joined"}: a request that is gone, or a
/// player who has found another team, been banned or would overfill it, is answered with false and dropped.
Json ApproveJoinRequest(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    const std::string& userId = call.RequireName("userId");
    RequireOwner(call, groupId);
    const std::optional<Json> attributes = TakeJoinRequest(call, groupId, userId);
    if (!attributes || !CanJoin(call, groupId, userId)) {
        return Json::Object({{"success", false}, {"joined", false}});
    }
    AddMember(call, groupId, userId, *attributes);
    return Json::Object({{"success", true}, {"joined", true}});
}

const Script approveJoinRequest("team/team_approve_join_request", ApproveJoinRequest);

}  // namespace

}  // namespace Server
