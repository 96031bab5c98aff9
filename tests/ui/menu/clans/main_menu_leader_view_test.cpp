/*
 * Checks the boards of players and of teams in the clan window, for the world and for the country.
 * Other clients post scores straight to the server, then the window is shown and its rows are read
 * once the fill has ended. Two orders are at work: the server's board ranks by score and decides
 * who is among the top fifty, while the window sorts the rows it got by level and then medals. The
 * tests also tell apart a board that doesn't exist yet, which keeps the view filling, from one
 * that exists without rows, which ends the fill.
 */
#include "ui/menu/clans/main_menu_leader_view.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

// There is no SetUp here: each test calls StartOutOfTeam itself before any other client posts.
class MainMenuLeaderViewTest : public Testing::ClanWindowTest {
protected:
    static MainMenuLeaderView& View() { return Window().LeaderView(); }
    static std::string TextIn(const MainMenuListItem& row, std::string_view path) {
        return row.CurrentState()->Object().Find(path)->RequireComponent<Text>().GetText();
    }
    /// A player of that name posts a level and medals to the world's board, which ranks by the score.
    void PostPlayer(char installation, const std::string& name, int level, int medals, int score = -1) {
        // The client lasts only for this call, while its name and score stay on the server. The
        // installation must differ for each player, since the board keeps the last value a player
        // posted.
        const Testing::Teammate player(Backend, installation);
        player.Post("playerState/updateName", Json::Object({{"playerName", name}}));
        // A score below zero, the default, stands for level plus medals. A given score moves a
        // player on the server's board without touching what the window sorts by: Ann's 36 and
        // Bob's 35 both go with level 30 and 5 medals.
        player.Post("leaderboard/postScoreToDynamicLeaderboard",
                    Json::Object({{"leaderboardId", "player_world"},
                                  {"score", score < 0 ? level + medals : score},
                                  {"data", Json::Object({{"level", level}, {"medals", medals}}).ToString()},
                                  {"leaderboardType", "LAST_VALUE"},
                                  {"rotationType", "NEVER"},
                                  {"rotationResetTime", 0},
                                  {"retainedCount", 2}}));
    }
    // The tab opens on the teams' board, so the players' has to be chosen. A failed ASSERT leaves
    // only this method, and the test goes on after it.
    void ShowPlayers() {
        ShowWindow(MainMenuWindow::LeadersTabIndex);
        ClickOn(Window(), "Content/Tabs/Pages/Leaders/Boards/Row/Players");
        ASSERT_TRUE(StepUntil([] { return !View().ListItems().empty() && !View().IsFilling(); }, 20));
    }
};

TEST_F(MainMenuLeaderViewTest, APlayerBelowTheTopFiftyComesAfterThemLitAndPlacedByLevelThenMedals) {
    StartOutOfTeam();
    // The window ranks by level first. Ann and Bob tie there, and keep the board's order.
    PostPlayer('a', "<u>Ann</u>", 30, 5, 36);
    PostPlayer('b', "Bob", 30, 5, 35);
    PostPlayer('c', "Cid", 31, 0);
    // These 47 and the three above make fifty, each scoring 12, which pushes the player out of the
    // top. Their installations run on past the letters and need only be different.
    for (int other = 0; other < 47; ++other) {
        PostPlayer(static_cast<char>('d' + other), "Player " + std::to_string(other), 2, 10);
    }
    ShowPlayers();
    const auto& rows = View().ListItems();
    ASSERT_EQ(rows.size(), 51) << "the top fifty and the player's own row";
    // Cid's score of 31 is behind Ann's 36 and Bob's 35 on the server's board, but level 31 comes
    // before level 30 in the window.
    EXPECT_EQ(TextIn(*rows[0], "Name"), "Cid");
    const Text& ann = rows[1]->CurrentState()->Object().Find("Name")->RequireComponent<Text>();
    EXPECT_EQ(ann.GetShownText(), "<u>Ann</u>") << "a name is plain text, never markup";
    EXPECT_EQ(TextIn(*rows[2], "Name"), "Bob");
    EXPECT_EQ(TextIn(*rows[0], "Stats/Level/Value"), "31");
    EXPECT_TRUE(rows[50]->IsPlayerRow());
    EXPECT_EQ(std::ranges::count_if(rows, &MainMenuListItem::IsPlayerRow), 1);
    // The player's row keeps its real place, one after the fifty.
    EXPECT_EQ(TextIn(*rows[50], "Place/Value"), "51");
    EXPECT_TRUE(rows[0]->CurrentState()->Object().Find("Place/Icon")->IsActiveSelf());
    // Index 3 is the fourth place, the first without a medal.
    EXPECT_FALSE(rows[3]->CurrentState()->Object().Find("Place/Icon")->IsActiveSelf());
}

TEST_F(MainMenuLeaderViewTest, ABoardWithoutRowsKeepsTheBarUpAndEitherSwitchFlipsTheBoard) {
    StartOutOfTeam();
    // No clan has a score yet.
    ShowWindow(MainMenuWindow::LeadersTabIndex);
    // The fill isn't meant to end here, so a fixed time passes in place of a wait.
    StepSeconds(2);
    EXPECT_THAT(View().ListItems(), IsEmpty());
    EXPECT_TRUE(View().IsFilling());
    EXPECT_TRUE(Page("Leaders/Boards/Pages/Teams/Loading").IsActiveSelf());
    EXPECT_EQ(Page("Leaders/Boards/Pages/Teams/Loading/Label").RequireComponent<Text>().GetText(), "0%");

    // The world's board holds Ann and the player, the country's the player alone.
    PostPlayer('a', "Ann", 30, 5);
    ClickOn(Window(), "Content/Tabs/Pages/Leaders/Boards/Row/Players");
    ASSERT_TRUE(StepUntil([] { return View().ListItems().size() == 2 && !View().IsFilling(); }, 10));
    ClickOn(Page("Leaders/Switch/World"));
    EXPECT_TRUE(View().IsCountry()) << "the world's switch, already lit, flips to the country";
    // The flag flips with the click, but the rows have to be fetched again, so only they are
    // waited for.
    ASSERT_TRUE(StepUntil([] { return View().ListItems().size() == 1 && !View().IsFilling(); }, 10));
    ClickOn(Page("Leaders/Switch/World"));
    EXPECT_FALSE(View().IsCountry());
    ASSERT_TRUE(StepUntil([] { return View().ListItems().size() == 2 && !View().IsFilling(); }, 10));

    // A change of tab goes back to the world's board.
    ClickOn(Page("Leaders/Switch/Country"));
    EXPECT_TRUE(View().IsCountry());
    // Choosing a board resets the country, even when the player had just switched to it.
    ClickOn(Window(), "Content/Tabs/Pages/Leaders/Boards/Row/Teams");
    EXPECT_FALSE(View().IsCountry());
}

TEST_F(MainMenuLeaderViewTest, ABoardThatExistsButHoldsNoTeamEndsItsFillWithNoRows) {
    StartOutOfTeam();
    // A team posts to the world's board and then its last member leaves: the board stays, with no row.
    const Testing::Teammate bea(Backend, 'b');
    const std::string team = bea.Found("Gears", true);
    // The post has to come before the leave: it creates the board, and afterwards the team has no
    // member left to post for it.
    bea.Post("leaderboard/postScoreToDynamicGroupLeaderboard", Json::Object({{"leaderboardId", "group_world"},
                                                                             {"groupId", team},
                                                                             {"score", 1},
                                                                             {"data", "{}"},
                                                                             {"leaderboardType", "CUMULATIVE"},
                                                                             {"rotationType", "NEVER"},
                                                                             {"rotationResetTime", 0},
                                                                             {"retainedCount", 2}}));
    bea.Post("group/leave", Json::Object({{"groupId", team}}));

    ShowWindow(MainMenuWindow::LeadersTabIndex);
    ASSERT_TRUE(StepUntil([] { return !View().IsFilling(); }, 10)) << "the bar waits for a board that has come";
    // Gives rows that come late the time to appear, so that an empty list means more than a fill
    // that has just ended.
    StepSeconds(1);
    EXPECT_THAT(View().ListItems(), IsEmpty());
    EXPECT_FALSE(Page("Leaders/Boards/Pages/Teams/Loading").IsActiveSelf());
}

}  // namespace
}  // namespace Game
