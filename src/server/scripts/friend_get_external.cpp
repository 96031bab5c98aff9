#include "server/backend/operation.h"
#include "server/services/groups.h"
#include "server/services/identities.h"
#include "server/services/player_state.h"
#include "server/services/statistics.h"

namespace Server {

namespace {

/// A friends board asks for every friend at once, and a social service lists a few hundred at most.
constexpr size_t MaxExternalIds = 500;

/// {"groupId", "name"} of the friend's team, or {} for a friend in none.
Json DescribeTeam(const Call& call, const std::string& profileId) {
    const std::optional<Membership> membership = FindMembership(call, profileId);
    if (!membership) {
        return Json::Object();
    }
    return Json::Object({{"groupId", membership->GroupId}, {"name", ReadGroupName(call, membership->GroupId)}});
}

Json DescribeFriend(const Call& call, const std::string& externalId, const std::string& profileId) {
    return Json::Object({{"externalId", externalId},
                         {"profileId", profileId},
                         {"name", ReadPlayerCard(call.Store, profileId).Name},
                         {"statistics", ReadStatistics(call, profileId)},
                         {"group", DescribeTeam(call, profileId)}});
}

/// {"externalIds": [...], "authType"}: the players who attached these ids, in the order asked; unknown ids are left
/// out.
Json GetExternalFriends(const Call& call) {
    const std::string& type = call.RequireName("authType");
    const Json& ids = call.Arguments["externalIds"];
    if (!ids.IsArray() || ids.Size() > MaxExternalIds) {
        throw BadArgument("externalIds");
    }
    Json friends = Json::Array();
    for (const Json& id : ids.Items()) {
        if (!id.IsString() || id.AsString().empty()) {
            throw BadArgument("externalIds");
        }
        const std::string profileId = FindIdentityProfile(call, type, id.AsString());
        if (!profileId.empty()) {
            friends.Add(DescribeFriend(call, id.AsString(), profileId));
        }
    }
    return friends;
}

const Script getExternalFriends("friend/friend_get_external", GetExternalFriends);

}  // namespace

}  // namespace Server
