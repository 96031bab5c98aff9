/*
 * Drives the leaderboard operations and the friend lookup through a client and compares status
 * codes and rows in the replies. The fixture starts the server in its constructor, and its helpers
 * either build the arguments of a post or send a request and hand back the parsed reply. No test
 * creates a board: the first accepted post brings it into being, so posts have to come before
 * reads. Where refused posts are sent, a page read beforehand is compared with one read
 * afterwards, which shows that nothing was stored. Every test runs once for each of the three
 * setups listed at the end.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// The boards, their existence script and the friend lookup, as the game and hostile clients call them.
class LeaderboardsTest : public Testing::ServerTest {
protected:
    // GoogleTest builds a new fixture for each test, so the server is already up when a test body
    // begins. A test that has to prepare files or options before the start does not fit this
    // fixture.
    LeaderboardsTest() { Start(); }

    // Answers the whole reply, so callers pick "status" or "data" themselves. An empty session
    // stands for a caller who has not logged in.
    Json Call(const std::string& operation, const std::string& session, const Json& arguments) const {
        return Client->Post(operation, session, arguments.ToString());
    }

    // The data travels as JSON text inside a string, not as a nested object, which lets a test
    // send text of the wrong shape, such as "[1]". LAST_VALUE makes a later post replace the
    // score, CUMULATIVE makes it add to it.
    static Json Post(const std::string& board, std::int64_t score, const std::string& data = "{}",
                     const std::string& combine = "LAST_VALUE") {
        return Json::Object({{"leaderboardId", board},
                             {"score", score},
                             {"data", data},
                             {"leaderboardType", combine},
                             {"rotationType", "NEVER"},
                             {"rotationResetTime", 0},
                             {"retainedCount", 2}});
    }

    // Starts from a player's post and adds the team. The board sums the scores, so three posts
    // with the default score of 1 leave the team at 3.
    static Json GroupPost(const std::string& board, const std::string& group, std::int64_t score = 1) {
        Json post = Post(board, score, "", "CUMULATIVE");
        post["groupId"] = group;
        return post;
    }

    // Both indexes count from zero and are inclusive: 0 to 49 asks for up to 50 rows, and 1 to 1
    // asks for the second row alone.
    Json Page(const std::string& session, const std::string& board, int start = 0, int end = 49) const {
        return Call("leaderboard/getGlobalLeaderboardPage", session,
                    Json::Object(
                        {{"leaderboardId", board}, {"sort", "HIGH_TO_LOW"}, {"startIndex", start}, {"endIndex", end}}));
    }

    // Asks for no neighbours on either side, so what comes back is a list that holds the caller's
    // own row, or an empty list if the caller has no score on the board.
    Json OwnRow(const std::string& session, const std::string& board) const {
        return Call("leaderboard/getGlobalLeaderboardView", session,
                    Json::Object({{"leaderboardId", board},
                                  {"sort", "HIGH_TO_LOW"},
                                  {"beforeCount", 0},
                                  {"afterCount", 0}}))["data"]["leaderboard"];
    }

    // The reply to the rename is dropped, so a rename that failed shows up later, where a test
    // compares the name in a row.
    std::string Named(char player, const std::string& name) const {
        const std::string session = Client->LogIn(player);
        Call("playerState/updateName", session, Json::Object({{"playerName", name}}));
        return session;
    }

    /// Answers the id of the new team, which the player owns.
    std::string MakeTeam(const std::string& session, const std::string& name) const {
        // The script's answer is nested twice: the call wraps it in data.response, and the script
        // itself wraps the team in a second data.
        const Json summary = Json::Object(
            {{"language", "en"}, {"country", "GB"}, {"city", "Leeds"}, {"minLevel", 1}, {"description", ""}});
        // The owner's name within the team differs from the player's own: "Cogs" gives "Cogs
        // owner". The friend lookup expects "Ada", so it must not take the name from here.
        const Json attributes = Json::Object({{"name", name + " owner"},
                                              {"lastLevel", 1},
                                              {"medalCount", 0},
                                              {"helpCount", 0},
                                              {"lastActive", 1'700'000'000'000},
                                              {"avatarUrl", ""}});
        return Script(session, "team/team_create",
                      Json::Object({{"name", name},
                                    {"isOpenGroup", true},
                                    {"summaryData", summary},
                                    {"ownerAttributes", attributes}}))["data"]["response"]["data"]["groupId"]
            .AsString();
    }
};

// Two players post and a third, Cy, only reads. That gives the case of a reader without a row on
// the board.
TEST_P(LeaderboardsTest, PlayersRankHighestFirstAndEachSeesTheirOwnRow) {
    const std::string ada = Named('a', "Ada");
    const std::string bo = Named('b', "Bo");
    const std::string cy = Client->LogIn('c');
    // The script answers a bare boolean. Cy asks and never posts, so the answer is about the board
    // and not about the caller's own score.
    const auto exists = [&](const std::string& board) {
        return Script(cy, "leaderboard/leaderboard_exists",
                      Json::Object({{"leaderboardId", board}}))["data"]["response"];
    };
    EXPECT_EQ(exists("player_world"), Json(false));

    // The data goes in as text but comes back parsed: the rows below are indexed by
    // ["data"]["level"].
    Call("leaderboard/postScoreToDynamicLeaderboard", ada, Post("player_world", 12, R"({"level":10,"medals":2})"));
    Call("leaderboard/postScoreToDynamicLeaderboard", bo, Post("player_world", 30));
    // A post replaces the player's score on such a board.
    Call("leaderboard/postScoreToDynamicLeaderboard", ada, Post("player_world", 14, R"({"level":12,"medals":2})"));
    EXPECT_EQ(exists("player_world"), Json(true));

    const Json rows = Page(cy, "player_world")["data"]["leaderboard"];
    // Ada posted twice, yet there are two rows and not three, because her second post took the
    // place of the first. The check must stop the test on failure, since both rows are read below.
    ASSERT_EQ(rows.Size(), 2);
    EXPECT_EQ(rows[0]["name"].AsString(), "Bo");
    EXPECT_EQ(rows[0]["rank"].AsInt(), 1);
    EXPECT_EQ(rows[1]["name"].AsString(), "Ada");
    EXPECT_EQ(rows[1]["rank"].AsInt(), 2);
    EXPECT_EQ(rows[1]["score"].AsInt(), 14);
    EXPECT_EQ(rows[1]["data"]["level"].AsInt(), 12);
    // Positions in the reply start anew at zero, so the board's second row is element 0 of this
    // page.
    EXPECT_EQ(Page(cy, "player_world", 1, 1)["data"]["leaderboard"][size_t{0}]["name"].AsString(), "Ada");

    // The rank is the place on the whole board, not in the reply: the list has one row and its
    // rank is still 2.
    const Json own = OwnRow(ada, "player_world");
    ASSERT_EQ(own.Size(), 1);
    EXPECT_EQ(own[0]["rank"].AsInt(), 2);
    EXPECT_EQ(own[0]["playerId"].AsString(), rows[1]["playerId"].AsString());
    EXPECT_EQ(OwnRow(cy, "player_world").Size(), 0) << "no row of one's own";
}

TEST_P(LeaderboardsTest, TeamBoardsAddEachMembersPostToTheirOwnTeamOnly) {
    const std::string ada = Client->LogIn('a');
    const std::string bo = Client->LogIn('b');
    const std::string cogs = MakeTeam(ada, "Cogs");
    const std::string gears = MakeTeam(bo, "Gears");
    // Three posts of 1 each must add up to 3. On a board that replaced scores the row would stay
    // at 1.
    for (int post = 0; post < 3; ++post) {
        Call("leaderboard/postScoreToDynamicGroupLeaderboard", ada, GroupPost("group_world", cogs));
    }
    Call("leaderboard/postScoreToDynamicGroupLeaderboard", bo, GroupPost("group_world", gears));
    // Keeps the entire reply as a snapshot. Ada reads it and Bo reads the one compared with it, so
    // the page must also be the same for both readers.
    const Json before = Page(ada, "group_world");

    // Another team's board entry, and a team that nobody is in.
    EXPECT_EQ(
        Call("leaderboard/postScoreToDynamicGroupLeaderboard", ada, GroupPost("group_world", gears))["status"].AsInt(),
        403);
    // Nothing has been posted to group_GB yet. The refusal therefore must not leave an empty board
    // behind, which the 404 further down confirms.
    EXPECT_EQ(
        Call("leaderboard/postScoreToDynamicGroupLeaderboard", bo, GroupPost("group_GB", "team-x"))["status"].AsInt(),
        403);
    EXPECT_EQ(Page(bo, "group_world"), before);
    EXPECT_EQ(Page(bo, "group_GB")["status"].AsInt(), 404);

    const Json rows = before["data"]["leaderboard"];
    ASSERT_EQ(rows.Size(), 2);
    EXPECT_EQ(rows[0]["groupId"].AsString(), cogs);
    EXPECT_EQ(rows[0]["groupName"].AsString(), "Cogs");
    EXPECT_EQ(rows[0]["score"].AsInt(), 3);
    EXPECT_EQ(rows[1]["groupName"].AsString(), "Gears");
    EXPECT_EQ(rows[1]["score"].AsInt(), 1);

    // A team that is gone leaves the board.
    Call("group/leave", bo, Json::Object({{"groupId", gears}}));
    // Bo created Gears and nobody joined it, so his leaving empties the team and its row
    // disappears. Cogs keeps its place.
    const Json left = Page(ada, "group_world")["data"]["leaderboard"];
    ASSERT_EQ(left.Size(), 1);
    EXPECT_EQ(left[0]["groupName"].AsString(), "Cogs");
}

// One good post to each board comes first, so that the refused ones have existing rows that they
// could spoil.
TEST_P(LeaderboardsTest, HostilePostsAndReadsAreRefusedAndChangeNothing) {
    const std::string ada = Client->LogIn('a');
    const std::string team = MakeTeam(ada, "Cogs");
    Call("leaderboard/postScoreToDynamicLeaderboard", ada, Post("player_world", 5));
    Call("leaderboard/postScoreToDynamicGroupLeaderboard", ada, GroupPost("group_world", team));

    const Json page = Page(ada, "player_world");
    // Each entry differs in one respect from a call that is accepted elsewhere in these tests, so
    // a 400 can be traced to that difference. The long data, for example, is a well-formed object
    // of 2008 bytes: 2000 letters and 8 characters around them.
    const std::vector<std::pair<std::string, Json>> refused = {
        {"leaderboard/postScoreToDynamicLeaderboard", Post("../secret", 5)},
        {"leaderboard/postScoreToDynamicLeaderboard", Post("player_world", -1)},
        {"leaderboard/postScoreToDynamicLeaderboard", Post("player_world", 1'000'000'000)},
        {"leaderboard/postScoreToDynamicLeaderboard", Post("player_world", 5, "[1]")},
        {"leaderboard/postScoreToDynamicLeaderboard",
         Post("player_world", 5, "{\"x\":\"" + std::string(2000, 'x') + "\"}")},
        {"leaderboard/postScoreToDynamicLeaderboard", Post("player_world", 5, "{}", "HIGHEST_EVER")},
        // A player's score on a team board, and a team's on a player board.
        {"leaderboard/postScoreToDynamicLeaderboard", Post("group_world", 5)},
        {"leaderboard/postScoreToDynamicGroupLeaderboard", GroupPost("player_world", team)},
        {"leaderboard/postScoreToDynamicGroupLeaderboard", GroupPost("group_world", team, 500)},
        {"leaderboard/getGlobalLeaderboardPage",
         Json::Object(
             {{"leaderboardId", "player_world"}, {"sort", "HIGH_TO_LOW"}, {"startIndex", 0}, {"endIndex", 5000}})},
        {"leaderboard/getGlobalLeaderboardView",
         Json::Object(
             {{"leaderboardId", "player_world"}, {"sort", "HIGH_TO_LOW"}, {"beforeCount", 900}, {"afterCount", 0}})}};
    for (const auto& [operation, arguments] : refused) {
        EXPECT_EQ(Call(operation, ada, arguments)["status"].AsInt(), 400) << operation << " " << arguments.ToString();
    }
    // The post itself is well formed, so an empty or unknown session alone causes the 403. A score
    // of 99 would replace the 5 and show in the page comparison below.
    EXPECT_EQ(Call("leaderboard/postScoreToDynamicLeaderboard", "", Post("player_world", 99))["status"].AsInt(), 403);
    EXPECT_EQ(Call("leaderboard/postScoreToDynamicLeaderboard", "forged", Post("player_world", 99))["status"].AsInt(),
              403);
    // A board that was never posted to answers 404, not an empty page.
    EXPECT_EQ(Page(ada, "player_never")["status"].AsInt(), 404);

    EXPECT_EQ(Page(ada, "player_world"), page);
    // Had the refused team post of 500 been added, this score would read 501.
    EXPECT_EQ(Page(ada, "group_world")["data"]["leaderboard"][size_t{0}]["score"].AsInt(), 1);
}

TEST_P(LeaderboardsTest, FriendsAreFoundByTheirAttachedIdsOnly) {
    const std::string ada = Named('a', "Ada");
    const std::string team = MakeTeam(ada, "Cogs");
    // The lookup below matches this pair of type and external id. The anonymous log-in plays no
    // part in it.
    Call("identity/attach", ada, Json::Object({{"authType", "Facebook"}, {"externalId", "fb-ada"}, {"token", "t"}}));
    // The rule is text, but the friend record carries the result as the number 7.
    Call("statistics/process", ada, Json::Object({{"statistics", Json::Object({{"level", "SET#7"}})}}));
    const std::string bo = Client->LogIn('b');

    // An id that nobody has attached is left out of the answer without an error: two ids are asked
    // for and one record comes back.
    const Json found =
        Script(bo, "friend/friend_get_external",
               Json::Object({{"externalIds", Json::Array({"fb-nobody", "fb-ada"})}, {"authType", "Facebook"}}));
    ASSERT_EQ(found["data"]["response"].Size(), 1);
    const Json& friendRecord = found["data"]["response"][0];
    EXPECT_EQ(friendRecord["externalId"].AsString(), "fb-ada");
    EXPECT_EQ(friendRecord["name"].AsString(), "Ada");
    EXPECT_EQ(friendRecord["statistics"]["level"].AsInt(), 7);
    // The comparison covers the whole object, so a further field in the group would fail the test.
    EXPECT_EQ(friendRecord["group"], Json::Object({{"groupId", team}, {"name", "Cogs"}}));
    // The same id under another type finds nobody. The reply is an empty list, not a refusal.
    EXPECT_EQ(
        Script(bo, "friend/friend_get_external",
               Json::Object({{"externalIds", Json::Array({"fb-ada"})}, {"authType", "Google"}}))["data"]["response"]
            .Size(),
        0);
    // A single id must still be sent as a list; a bare string is refused.
    EXPECT_EQ(Script(bo, "friend/friend_get_external",
                     Json::Object({{"externalIds", "fb-ada"}, {"authType", "Facebook"}}))["status"]
                  .AsInt(),
              400);
    // The id is one that was found above, so the refusal comes from the list itself: 501 entries,
    // all alike.
    std::vector<Json> flood(501, Json("fb-ada"));
    EXPECT_EQ(Script(bo, "friend/friend_get_external",
                     Json::Object({{"externalIds", Json::Array(flood)}, {"authType", "Facebook"}}))["status"]
                  .AsInt(),
              400);
}

INSTANTIATE_TEST_SUITE_P(Setups, LeaderboardsTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
