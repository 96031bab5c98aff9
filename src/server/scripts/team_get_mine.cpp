#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId": the team that the game remembers}: {"data": the team that the caller is in}, which may be another
/// when an owner let the player in meanwhile, or {} for a player in none.
Json GetMyTeam(const Call& call) {
    const std::optional<Membership> membership = FindMembership(call, call.ProfileId);
    if (!membership) {
        return Json::Object();
    }
    return Json::Object({{"data", ReadGroup(call, membership->GroupId)}});
}

const Script getMyTeam("team/team_get_mine", GetMyTeam);

}  // namespace

}  // namespace Server
