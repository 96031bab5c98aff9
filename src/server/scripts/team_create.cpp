#include "server/backend/operation.h"
#include "server/services/groups.h"

namespace Server {

namespace {

constexpr size_t MaxTeamNameLength = 32;
constexpr std::int64_t MaxMinLevel = 100'000;

/// The summary that a new team starts with: what the owner chose, a score of 0 and nobody banned.
Json RequireCreationSummary(const Call& call) {
    const Call summary{call.Store, call.Options,   call.RequireObject("summaryData"),
                       call.Now,   call.ProfileId, call.Woken};
    const std::int64_t minLevel = summary.RequireInteger("minLevel");
    if (minLevel < 0 || minLevel > MaxMinLevel) {
        throw BadArgument("minLevel");
    }
    return Json::Object({{"language", RequirePlainText(summary, "language", MaxSummaryPlaceLength, true)},
                         {"country", RequirePlainText(summary, "country", MaxSummaryPlaceLength, true)},
                         {"city", RequirePlainText(summary, "city", MaxSummaryPlaceLength, true)},
                         {"minLevel", minLevel},
                         {"score", 0},
                         {"description", RequirePlainText(summary, "description", MaxSummaryDescriptionLength, true)},
                         {"banList", Json::Array()}});
}

/// {"name", "isOpenGroup", "summaryData", "ownerAttributes"}: a new team, owned by the caller. Answers {"data": team}.
Json CreateTeam(const Call& call) {
    const std::string& name = RequirePlainText(call, "name", MaxTeamNameLength, false);
    const Json summary = RequireCreationSummary(call);
    const Json owner = RequireMemberAttributes(call, "ownerAttributes");
    const std::string id = CreateGroup(call, name, call.Arguments["isOpenGroup"].AsBool(), summary, owner);
    return Json::Object({{"data", ReadGroup(call, id)}});
}

const Script createTeam("team/team_create", CreateTeam);

}  // namespace

}  // namespace Server
