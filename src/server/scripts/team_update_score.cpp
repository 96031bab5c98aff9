#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

/// {"groupId", "score": 1}: a member passed a level, which is worth one point to their team.
Json UpdateTeamScore(const Call& call) {
    const std::string& groupId = call.RequireName("groupId");
    RequireMembership(call, groupId);
    if (call.RequireInteger("score") != 1) {
        throw BadArgument("score");
    }
    Json summary = ReadSummary(call, groupId);
    summary["score"] = summary["score"].AsInt64() + 1;
    WriteSummary(call, groupId, summary);
    return Json::Object();
}

const Script updateTeamScore("team/team_update_score", UpdateTeamScore);

}  // namespace

}  // namespace Server
