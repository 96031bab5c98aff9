#pragma once

#include "backend/records/leaderboard_descriptions.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The player and team boards as promises. Boards are dynamic: the backend makes one at its first post, with the
/// settings of that post, and none of them rotates.
class BrainCloudLeaderBoardExtensions {
public:
    /// Rows read from the top of a board.
    static constexpr int PageSize = 50;

    /// Never fails: a failed call or an answer that cannot be read counts as no board.
    static Promise<bool> LeaderBoardExistsPromise(Services::IBackendClient& wrapper, std::string_view boardId);

    // Players: each post replaces the player's score

    /// The top rows, highest score first.
    static Promise<LeaderBoardPlayerDescription> LeaderBoardPlayerGetPromise(Services::IBackendClient& wrapper,
                                                                             std::string_view boardId);
    /// Only the player's own row; no rows when the player has none on the board.
    static Promise<LeaderBoardPlayerDescription> LeaderBoardPlayerSearchPromise(Services::IBackendClient& wrapper,
                                                                                std::string_view boardId);
    static Promise<> LeaderBoardPlayerPushScorePromise(Services::IBackendClient& wrapper, std::string_view boardId,
                                                       int score, int level, int medals, std::string_view teamId,
                                                       std::string_view teamName);

    // Teams: each post adds to the team's score

    static Promise<LeaderBoardGroupDescription> LeaderBoardGroupGetPromise(Services::IBackendClient& wrapper,
                                                                           std::string_view boardId);
    /// Adds 1 for the team.
    static Promise<> LeaderBoardGroupPushScorePromise(Services::IBackendClient& wrapper, std::string_view boardId,
                                                      std::string_view groupId);

private:
    static Promise<std::string> ReadTopPage(Services::IBackendClient& wrapper, std::string_view boardId);
};

}  // namespace Game
