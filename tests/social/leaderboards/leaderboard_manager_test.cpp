/*
 * Runs the leaderboard manager against a local server and checks how medals and levels become
 * scores, ranks and saved totals. The fixture seeds the profile in the preferences or the
 * statistics on the server, then Load starts the manager, so whatever a test wants found at log-in
 * must be written before Load. Afterwards the tests change something through the manager or the
 * signal bus and read it back from the save, the server record and the boards. Work that finishes
 * in the background is polled with StepUntil, while a single request is awaited.
 */
#include "social/leaderboards/leaderboard_manager.h"

#include "analytics/analytics_signals.h"
#include "backend/backend_manager.h"
#include "engine/storage/preferences.h"
#include "level/settings/level_settings_signals.h"
#include "social/profile/profile_signals.h"
#include "tests/social/social_backend_test.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

class LeaderboardManagerTest : public Testing::SocialBackendTest {
protected:
    // Hides the base Load, hence the qualified call inside, and hands back the manager once its
    // installer has been loaded.
    LeaderboardManager& Load() {
        SocialBackendTest::Load({"LeaderboardManagerInstaller"});
        return Get<LeaderboardManager>();
    }

    /// The player's statistics on the server, as they would come back to another device.
    Json ServerStatistics() const { return ServerRecord()["statistics"]; }

    // Folds an entry into one string, so a single ElementsAre checks order, rank and score
    // together: "Bo 1:20" is Bo at rank 1 with 20 points.
    static std::vector<std::string> Names(const LeaderBoardPlayerDescription& board) {
        std::vector<std::string> names;
        for (const LeaderBoardPlayerEntry& entry : board.entries) {
            names.push_back(entry.name + " " + std::to_string(entry.rank) + ":" + std::to_string(entry.score));
        }
        return names;
    }

    /// Another player's post of a score to the world board and that of no known country, as their game makes it.
    void PostScore(const std::string& session, int score) const {
        // The second id is the country prefix with nothing after it. The data field is JSON in a
        // string, not a nested object.
        for (const std::string board : {"player_world", "player_"}) {
            Backend.Post("leaderboard/postScoreToDynamicLeaderboard", session,
                         Json::Object({{"leaderboardId", board},
                                       {"score", score},
                                       {"data", R"({"level":1,"medals":0,"teamId":"","teamName":""})"},
                                       {"leaderboardType", "LAST_VALUE"},
                                       {"rotationType", "NEVER"}}));
        }
    }
};

TEST_F(LeaderboardManagerTest, MedalsAreSavedAtOnceAndTwoPlayersRankByLevelPlusMedals) {
    // profile_settings is itself JSON inside a string, which is why its quotes are escaped.
    Engine::Preferences::SetString("Profile",
                                   R"({"challenge_medal_count": "10", "profile_settings": "{\"Name\":\"Ada\"}"})");
    LeaderboardManager& boards = Load();
    // The name reaching the user description shows that the log-in has come through; the boards
    // are read after that.
    ASSERT_TRUE(StepUntil([] { return Get<BackendManager>().AuthDescription().userDescription.name == "Ada"; }, 10));
    // The log-in posted the player's score; no team has posted yet, so their board reads as empty.
    const LeaderBoardGroupDescription teams = Await(boards.GetLeaderTeamForWorld());
    EXPECT_EQ(teams.board_id, "");
    EXPECT_TRUE(teams.entries.empty());
    const std::string bo = MakeOtherPlayer('b', "Bo");
    PostScore(bo, 20);

    // Recording has to start before AddMedal, or the signals it fires would be missed.
    const auto& medals = Record<MedalUpdatedSignal>();
    const auto& updates = Record<LeaderboardUpdatedSignal>();
    const Promise<> added = boards.AddMedal(3);
    // Checked before the await: 10 saved medals plus 3 are 13 in the save as soon as AddMedal
    // returns, without waiting for the server.
    EXPECT_EQ(Save().GetCurrentChallengeMedalCount(), 13);
    Await(added);
    ASSERT_EQ(medals.size(), 1);
    EXPECT_EQ(medals[0].MedalCount, 13);
    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(ServerStatistics()["medalCount"].AsInt(), 13);
    EXPECT_THAT(Names(Await(boards.GetLeaderUserForWorld())), ElementsAre("Bo 1:20", "Ada 2:13"));

    // A level passed: its push runs past the menu check, and the boards follow.
    Bus().Fire(LevelProgressSignal{8});
    // Level 8 plus 13 medals makes 21, one more than Bo's 20, so the two change places.
    ASSERT_TRUE(StepUntil([&] { return ServerStatistics()["level"].AsInt() == 8; }, 10));
    const auto country = Await(boards.GetLeaderUserForCountry());
    EXPECT_EQ(country.board_id, "player_");
    // The board can lag behind the statistics, so it is asked again until Ada leads. Taking
    // element 0 relies on the board not being empty, which holds since both players are on it by
    // now.
    ASSERT_TRUE(StepUntil([&] { return Names(Await(boards.GetLeaderUserForWorld()))[0] == "Ada 1:21"; }, 10));
    EXPECT_THAT(Names(Await(boards.GetMyScoreForCountry())), ElementsAre("Ada 1:21"));
    const LeaderBoardPlayerEntry own = Await(boards.GetMyScoreForWorld()).entries.at(0);
    EXPECT_EQ(own.level, 8);
    EXPECT_EQ(own.medals, 13);
}

// One case of merging medal counts at log-in. Total is the larger of Backend and Saved, plus
// Cached: 5, 8 and 0 give 8, while 12, 9 and 2 give 12 + 2 = 14.
struct MedalSync {
    int Backend;
    int Saved;
    int Cached;
    int Total;
};

class MedalSyncTest : public LeaderboardManagerTest, public WithParamInterface<MedalSync> {};

TEST_P(MedalSyncTest, TheTotalNeverDropsBelowTheBackendsAndTheCachedMedalsJoinIt) {
    const MedalSync sync = GetParam();
    const std::string session = ServerRecord()["sessionId"].AsString();
    // The server's count must be in place before Load, because the log-in is what compares it with
    // the saved one.
    Backend.Post("statistics/process", session,
                 Json::Object({{"statistics", Json::Object({{"medalCount", "SET#" + std::to_string(sync.Backend)}})}}));
    Engine::Preferences::SetString("Profile", Json::Object({{"challenge_medal_count", std::to_string(sync.Saved)},
                                                            {"challenge_medal_cached", std::to_string(sync.Cached)}})
                                                  .ToString());
    Load();
    ASSERT_TRUE(StepUntil([&] { return Save().GetCurrentChallengeMedalCount() == sync.Total; }, 10));
    // Once added to the total, the cached medals are cleared; if they stayed, the next merge would
    // add them again.
    EXPECT_EQ(Save().GetCurrentChallengeMedalCached(), 0);
    // The merged total also has to reach the server, which in both cases starts with a smaller
    // count.
    ASSERT_TRUE(StepUntil([&] { return ServerStatistics()["medalCount"].AsInt() == sync.Total; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Cases, MedalSyncTest,
                         Values(MedalSync{.Backend = 5, .Saved = 8, .Cached = 0, .Total = 8},
                                MedalSync{.Backend = 12, .Saved = 9, .Cached = 2, .Total = 14}));

// The first half ranks a hand-made list without loading anything; the second asks the server for
// friends by their external ids.
TEST_F(LeaderboardManagerTest, FriendsRankByScoreKeepingTheBackendsOrderForEqualOnes) {
    std::vector<FriendDescription> friends = {{.id = "p-1", .name = "Low", .last_level = 3},
                                              {.id = "p-2", .name = "First", .last_level = 5, .medal_count = 2},
                                              {.id = "p-3", .name = "Second", .last_level = 7}};
    // First scores 5 + 2 = 7 and Second 7 + 0 = 7. The tie keeps the order of the input, yet the
    // ranks still run 1 and 2 instead of being shared.
    const LeaderBoardPlayerDescription board = LeaderboardManager::MakeFriendsBoard(friends);
    EXPECT_EQ(board.board_id, "facebook");
    EXPECT_THAT(Names(board), ElementsAre("First 1:7", "Second 2:7", "Low 3:3"));

    LeaderboardManager& boards = Load();
    const std::string bo = MakeOtherPlayer('b', "Bo");
    Backend.Post("identity/attach", bo,
                 Json::Object({{"authType", "Facebook"}, {"externalId", "fb-bo"}, {"token", "t"}}));
    // An unknown id beside a known one is left out without an error. Bo has neither level nor
    // medals here, so the score is 0.
    EXPECT_THAT(Names(Await(boards.GetLeaderUserForFacebook({"fb-stranger", "fb-bo"}))), ElementsAre("Bo 1:0"));
    // One empty id empties the whole answer, even though "fb-bo" alone would be found.
    EXPECT_TRUE(Await(boards.GetLeaderUserForFacebook({"fb-bo", ""})).entries.empty());

    // With no known id at all the request fails, so the test waits for the promise to be done and
    // reads its error instead of a result.
    const Promise<LeaderBoardPlayerDescription> strangers = boards.GetLeaderUserForFacebook({"fb-stranger"});
    ASSERT_TRUE(StepUntil([&] { return strangers.IsDone(); }, 10));
    EXPECT_EQ(MessageOf(strangers.GetError()),
              R"(Script [friend/friend_get_external] error: {"externalIds":["fb-stranger"],"authType":"Facebook"})");
}

}  // namespace
}  // namespace Game
