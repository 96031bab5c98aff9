/*
 * Posts scores to the player and team boards and reads their rows back as descriptions. Each post
 * carries the full board settings, because the first one creates the board. Player and team reads
 * share ReadTopPage and differ only in the parser applied to the reply. The existence check runs a
 * cloud script and turns any failure into false, while the other methods let failures through.
 */
#include "backend/adapters/brain_cloud_leader_board_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/parsing/reply_reader.h"
#include "engine/data/strings.h"
#include "engine/runtime/time.h"

namespace Game {

namespace {

// Shared by the top page and the player's own view, so both rank the rows in the same direction.
constexpr std::string_view HighToLow = "HIGH_TO_LOW";
constexpr int RetainedVersions = 2;

/// The settings of a board that never rotates, for the post that makes it.
Json DynamicBoardPost(std::string_view boardId, std::string_view combine, int score, std::string_view data) {
    // The combine text decides how a new score meets the stored one: "LAST_VALUE" overwrites it
    // and "CUMULATIVE" adds to it. The reset time is simply the current moment, sent along
    // although the rotation type is "NEVER".
    return Json::Object({{"leaderboardId", boardId},
                         {"score", score},
                         {"data", data},
                         {"leaderboardType", combine},
                         {"rotationType", "NEVER"},
                         {"rotationResetTime", Time::UtcNow().ToUnixMilliseconds()},
                         {"retainedCount", RetainedVersions}});
}

/// {"data": {"response": "true"}}: the answer may be a flag or a text of one, in any case.
bool ReadExists(const std::string& reply) {
    // Lowering the case first lets "True" and "true" both pass. Any other text throws instead of
    // counting as false, which keeps an unreadable answer apart from a real "no" up to the caller.
    const Json answer = ReplyReader::Parse(reply);
    const std::string text = ReplyReader::Text(ReplyReader::Object(answer, "data"), "response");
    const std::string lower = Engine::ToLower(text);
    if (lower != "true" && lower != "false") {
        throw BcParseError("The board's existence reads as no flag: " + text);
    }
    return lower == "true";
}

}  // namespace

Promise<bool> BrainCloudLeaderBoardExtensions::LeaderBoardExistsPromise(Services::IBackendClient& wrapper,
                                                                        std::string_view boardId) {
    const Json arguments = Json::Object({{"leaderboardId", boardId}});
    const Promise<bool> exists = BackendCall::Read(
        BrainCloudScriptExtensions::RunScriptPromise(wrapper, "leaderboard/leaderboard_exists", arguments.ToString()),
        ReadExists);
    // This is where a failed call and the parse error from ReadExists both become false. A false
    // therefore does not prove that the board is missing.
    return BackendCall::OrElse(exists, false);
}

Promise<LeaderBoardPlayerDescription> BrainCloudLeaderBoardExtensions::LeaderBoardPlayerGetPromise(
    Services::IBackendClient& wrapper, std::string_view boardId) {
    return BackendCall::Read(ReadTopPage(wrapper, boardId), BcResponseParser::ParseLeaderBoardPlayer);
}

// Asks for the view around the player with zero rows before and after, which leaves just the
// player's own row. The reply goes through the same parser as the top page.
Promise<LeaderBoardPlayerDescription> BrainCloudLeaderBoardExtensions::LeaderBoardPlayerSearchPromise(
    Services::IBackendClient& wrapper, std::string_view boardId) {
    Promise<std::string> reply;
    wrapper.Call("leaderboard/getGlobalLeaderboardView",
                 Json::Object({{"leaderboardId", boardId}, {"sort", HighToLow}, {"beforeCount", 0}, {"afterCount", 0}}),
                 BackendCall::Settle(reply));
    return BackendCall::Read(reply, BcResponseParser::ParseLeaderBoardPlayer);
}

Promise<> BrainCloudLeaderBoardExtensions::LeaderBoardPlayerPushScorePromise(Services::IBackendClient& wrapper,
                                                                             std::string_view boardId, int score,
                                                                             int level, int medals,
                                                                             std::string_view teamId,
                                                                             std::string_view teamName) {
    // The details travel as JSON text inside the post, not as a nested object, hence the ToString
    // below. Since the last value wins, each push has to carry all four of them again.
    const Json data = Json::Object({{"level", level}, {"medals", medals}, {"teamId", teamId}, {"teamName", teamName}});
    Promise<std::string> reply;
    wrapper.Call("leaderboard/postScoreToDynamicLeaderboard",
                 DynamicBoardPost(boardId, "LAST_VALUE", score, data.ToString()), BackendCall::Settle(reply));
    return reply;
}

Promise<LeaderBoardGroupDescription> BrainCloudLeaderBoardExtensions::LeaderBoardGroupGetPromise(
    Services::IBackendClient& wrapper, std::string_view boardId) {
    return BackendCall::Read(ReadTopPage(wrapper, boardId), BcResponseParser::ParseLeaderBoardGroup);
}

Promise<> BrainCloudLeaderBoardExtensions::LeaderBoardGroupPushScorePromise(Services::IBackendClient& wrapper,
                                                                            std::string_view boardId,
                                                                            std::string_view groupId) {
    // The score is fixed at 1 and the board adds up, so three pushes for a team raise its total by
    // 3. Sending a running total here would count earlier points again.
    Json post = DynamicBoardPost(boardId, "CUMULATIVE", 1, "");
    // The group must be added before the post is moved into the call, as the moved-from object is
    // no longer usable.
    post["groupId"] = groupId;
    Promise<std::string> reply;
    wrapper.Call("leaderboard/postScoreToDynamicGroupLeaderboard", std::move(post), BackendCall::Settle(reply));
    return reply;
}

Promise<std::string> BrainCloudLeaderBoardExtensions::ReadTopPage(Services::IBackendClient& wrapper,
                                                                  std::string_view boardId) {
    Promise<std::string> reply;
    // The end index is inclusive: a page size of 50 asks for rows 0 to 49.
    wrapper.Call(
        "leaderboard/getGlobalLeaderboardPage",
        Json::Object({{"leaderboardId", boardId}, {"sort", HighToLow}, {"startIndex", 0}, {"endIndex", PageSize - 1}}),
        BackendCall::Settle(reply));
    return reply;
}

}  // namespace Game
