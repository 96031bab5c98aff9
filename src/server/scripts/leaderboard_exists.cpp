#include "server/backend/operation.h"
#include "server/services/leaderboards.h"

namespace Server {

namespace {

/// {"leaderboardId"}: whether anyone has posted to it yet.
Json CheckLeaderboardExists(const Call& call) {
    return LeaderboardExists(call.Store, call.RequireName("leaderboardId"));
}

const Script leaderboardExists("leaderboard/leaderboard_exists", CheckLeaderboardExists);

}  // namespace

}  // namespace Server
