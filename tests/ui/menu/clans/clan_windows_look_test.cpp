/*
 * Walks the clan windows through one long session and hands each state to ForEachShapeAndLanguage
 * under a name of its own. The order carries the test: the list of clans to join, the search and
 * another clan's card come while the player has no team, and the members, the own card and the
 * boards come after the player founds one. The other players post their names, teams and scores to
 * the server before the window that reads them opens. Every wait on a list also asks that it is no
 * longer filling, so no state is taken half loaded.
 */
#include "backend/records/team_description.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "social/clans/clans_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/clan_info_window.h"
#include "ui/menu/clans/main_menu_join_view.h"
#include "ui/menu/clans/main_menu_leader_view.h"
#include "ui/menu/clans/main_menu_team_member_bubble.h"
#include "ui/menu/clans/main_menu_team_view.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The windows as two players on one server see them: the player founds a clan, and Bea joins it; Cai leads another.
class ClanWindowsLookTest : public Testing::ClanWindowTest {
protected:
    // The score is level plus medals, 17 for Cai's 14 and 3, while the data keeps the two apart as
    // JSON text inside the JSON request, since the sum alone can't give them back.
    void PostScore(const Testing::Teammate& player, const std::string& board, int level, int medals) const {
        player.Post("leaderboard/postScoreToDynamicLeaderboard",
                    Json::Object({{"leaderboardId", board},
                                  {"score", level + medals},
                                  {"data", Json::Object({{"level", level}, {"medals", medals}}).ToString()},
                                  {"leaderboardType", "LAST_VALUE"},
                                  {"rotationType", "NEVER"},
                                  {"rotationResetTime", 0},
                                  {"retainedCount", 2}}));
    }

    // Each post adds 1 to a board of the cumulative kind, so the number of posts is the team's
    // total: 3 for Cai's team, 5 for the player's.
    void PostTeamScore(const Testing::Teammate& member, const std::string& teamId, int posts) const {
        for (int post = 0; post < posts; ++post) {
            member.Post("leaderboard/postScoreToDynamicGroupLeaderboard",
                        Json::Object({{"leaderboardId", "group_world"},
                                      {"groupId", teamId},
                                      {"score", 1},
                                      {"data", ""},
                                      {"leaderboardType", "CUMULATIVE"},
                                      {"rotationType", "NEVER"},
                                      {"rotationResetTime", 0},
                                      {"retainedCount", 2}}));
        }
    }

    // This sets the name in the player's own state. The name in a team's member record comes from
    // Attributes, so a player who is to appear in both places needs both.
    void Name(const Testing::Teammate& player, const std::string& name) const {
        player.Post("playerState/updateName", Json::Object({{"playerName", name}}));
    }
};

TEST_F(ClanWindowsLookTest, EveryPageOfTheClanWindowsHoldsRealRows) {
    StartOutOfTeam();
    ForEachShapeAndLanguage("clans_home");
    Testing::Teammate cai(Backend, 'y');
    Name(cai, "Cai");
    const std::string caisTeam = cai.Found("Copper Crew", true, Attributes("Cai", 14, 3, 2, 5));
    Testing::Teammate dee(Backend, 'x');
    dee.Found("Brass Band of the Valley", false, Attributes("Dee", 9, 0, 0, 60));
    PostScore(cai, "player_world", 14, 3);
    PostTeamScore(cai, caisTeam, 3);

    ShowWindow(MainMenuWindow::TeamsTabIndex);
    // Rows come in one by one, so a list that has rows may still be filling, and one without rows
    // may not have started. Only the two conditions together mean a loaded list.
    ASSERT_TRUE(
        StepUntil([] { return !Window().JoinView().ListItems().empty() && !Window().JoinView().IsFilling(); }, 10));
    ForEachShapeAndLanguage("clans_list");
    ClickOn(Page("Teams/Join/Suggested/Header/Search"));
    ForEachShapeAndLanguage("clans_search_empty");
    Page("Teams/Join/Search/Header/Field").RequireComponent<TextField>().SetText("Copper");
    ClickOn(Page("Teams/Join/Search/Header/Find"));
    ASSERT_TRUE(
        StepUntil([] { return !Window().JoinView().ListItems().empty() && !Window().JoinView().IsFilling(); }, 10));
    ForEachShapeAndLanguage("clans_search");
    ClickOn(Page("Teams/Join/Search/Header/Back"));
    // The suggestions are asked for again after the search, and the first of them is opened below.
    Window().JoinView().LoadTeams();
    ASSERT_TRUE(
        StepUntil([] { return !Window().JoinView().ListItems().empty() && !Window().JoinView().IsFilling(); }, 10));

    ClickOn(*Window().JoinView().ListItems().front()->CurrentState()->Object().Find("Open"));
    StepSeconds(2);
    ClanInfoWindow& info = Get<MenuWindowManager>().GetWindow<ClanInfoWindow>();
    ASSERT_TRUE(info.IsShowing());
    ForEachShapeAndLanguage("clans_info_other");
    // Closing the card brings the clan window back, which is why HideWindow follows before the
    // player founds a team.
    info.OnCloseClick();
    StepSeconds(1);
    HideWindow();

    const std::string ownTeam = Found("Gearwrights").id;
    Testing::Teammate bea(Backend, 'z');
    Name(bea, "Bea");
    // The record reaches for the edges of the display: 100000 helps are cut to "99999+", and 125
    // minutes read as a little over two hours.
    Join(bea, Attributes("Bea", 20, 4, 100000, 125));
    PostScore(bea, "player_world", 20, 4);
    PostTeamScore(bea, ownTeam, 5);
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    ASSERT_TRUE(
        StepUntil([] { return Window().TeamView().ListItems().size() == 2 && !Window().TeamView().IsFilling(); }, 10));
    // Members rank by level, so the first row is Bea's at 20, not the player's own at 1, and her
    // bubble offers the owner's actions.
    ClickOn(*Window().TeamView().ListItems().front()->CurrentState()->Object().Find("Open"));
    StepSeconds(0.5);
    ForEachShapeAndLanguage("clans_members");
    ClickOn(Page("Teams/Team/Bubble/Close"));
    StepSeconds(0.5);

    ClickOn(Page("Teams/Team/Header/Info"));
    StepSeconds(1);
    ForEachShapeAndLanguage("clans_info_mine");
    info.OnCloseClick();
    StepSeconds(1);

    ShowWindow(MainMenuWindow::LeadersTabIndex);
    // A board that nobody has posted to keeps its bar up, so this wait can end only because team
    // scores were posted above.
    ASSERT_TRUE(StepUntil([] { return !Window().LeaderView().IsFilling(); }, 10));
    ForEachShapeAndLanguage("clans_board_teams");
    ClickOn(Window(), "Content/Tabs/Pages/Leaders/Boards/Row/Players");
    ASSERT_TRUE(StepUntil([] { return !Window().LeaderView().IsFilling(); }, 10));
    ForEachShapeAndLanguage("clans_board_players");
}

}  // namespace
}  // namespace Game
