#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId": the team that the game remembers}: {"data": that team} while the caller is in it, or {}. A player
/// whom an owner let in hears of it by a private message, which names the team to ask for.
Json GetMyTeam(const Call& call) {
    const std::optional<Membership> membership = FindMembership(call, call.ProfileId);
    if (!membership || membership->GroupId != call.Arguments["groupId"].AsString()) {
        return Json::Object();
    }
    return Json::Object({{"data", ReadGroup(call, membership->GroupId)}});
}

const Script getMyTeam("team/team_get_mine", GetMyTeam);

}  // namespace

}  // namespace Server
