/*
 * Checks the page of the player's own clan: the order of its members, the bubble that opens on a
 * tapped row, and the ban offered there. SetUp founds the clan and has three others join before
 * the window is shown, so each test starts with four loaded rows. Tests work by row index, which
 * depends on the ranking: Dee, Bea, Cai, then the player. A ban passes from the bubble through a
 * dialog to the server, and the clan has to be read again before the change shows in ClansManager.
 */
#include "ui/menu/clans/main_menu_team_view.h"

#include "backend/records/team_description.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_signals.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/clans/main_menu_team_member_bubble.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;

/// The player owns a clan of four: Bea, Cai and Dee have all reached level 20. The device keeps summer time in a zone
/// half an hour off the hour, which plays no part in when a member was seen.
class MainMenuTeamViewTest : public Testing::ClanWindowTest {
protected:
    void SetUp() override {
        // The offsets are in minutes, six and a half hours with summer time and five and a half
        // without. They are set before the game starts, so everything it reads afterwards is under
        // that zone.
        Runtime::Get<Clock>().SetZoneOffset(390, 330);
        StartOutOfTeam();
        Found("Gearwrights");
        Join(Bea, Attributes("Bea", 20, 4, 100000, 125));
        Join(Cai, Attributes("Cai", 20, 4, 3, 0.75));
        // Dee was seen five minutes after the server's now, as if by a clock that runs ahead. The
        // bubble has to show that as "just now".
        Join(Dee, Attributes("Dee", 20, 6, 0, -5));
        ShowWindow(MainMenuWindow::TeamsTabIndex);
        ASSERT_TRUE(StepUntil([] { return !View().IsFilling(); }, 10));
    }

    static MainMenuTeamView& View() { return Window().TeamView(); }
    static MainMenuTeamMemberBubble& Bubble() { return View().Bubble(); }
    // An index past the end throws, which stops the test there and not at some later use of a bad
    // row.
    static MainMenuListItem& Row(size_t index) { return *View().ListItems().at(index); }
    static std::string TextIn(const MainMenuListItem& row, std::string_view path) {
        return row.CurrentState()->Object().Find(path)->RequireComponent<Text>().GetText();
    }
    // The pause gives the bubble time to come up for the row before a test looks at it.
    void TapRow(size_t index) {
        ClickOn(*Row(index).CurrentState()->Object().Find("Open"));
        StepSeconds(0.5);
    }
    static bool AreActionsShown() { return Page("Teams/Team/Bubble/Actions").IsActiveSelf(); }
    static UIButton2022& Ban() { return Page("Teams/Team/Bubble/Actions/Ban").RequireComponent<UIButton2022>(); }

    Testing::Teammate Bea{Backend, 'z'};
    Testing::Teammate Cai{Backend, 'y'};
    Testing::Teammate Dee{Backend, 'x'};
};

TEST_F(MainMenuTeamViewTest, MembersRankByLevelThenMedalsThenHelpAndThePlayersOwnRowIsLit) {
    // Dee leads with 6 medals to 4 at the same level, Bea passes Cai by 100000 helps to 3, and the
    // player comes last at a lower level.
    ASSERT_EQ(View().ListItems().size(), 4);
    EXPECT_EQ(TextIn(Row(0), "Name"), "Dee");
    EXPECT_EQ(TextIn(Row(1), "Name"), "Bea") << "more help than Cai, with the same level and medals";
    EXPECT_EQ(TextIn(Row(1), "Stats/Help/Value"), "99999+");
    EXPECT_EQ(TextIn(Row(2), "Name"), "Cai");
    EXPECT_EQ(TextIn(Row(2), "Stats/Help/Value"), "3");
    EXPECT_TRUE(Row(3).IsPlayerRow());
    EXPECT_FALSE(Row(0).IsPlayerRow());
    EXPECT_TRUE(Row(3).CurrentState()->Object().Find("Crown")->IsActiveSelf()) << "the player owns the clan";
    EXPECT_FALSE(Row(0).CurrentState()->Object().Find("Crown")->IsActiveSelf());
    EXPECT_EQ(Part(Window(), "Content/Tabs/Pages/Teams/Team/Header/Members/Value").RequireComponent<Text>().GetText(),
              "4/50");
}

TEST_F(MainMenuTeamViewTest, TheBubbleTellsWhenAMemberWasSeenAndOffersTheOwnerActionsOnOthersOnly) {
    // Seconds of play pass on the server's clock while the members come in.
    const std::vector<std::pair<size_t, std::string>> seen = {
        {0, "just now"}, {1, "2h 0[5-6]m ago"}, {2, "4[5-9]s ago"}, {3, "just now|[0-9]+s ago"}};
    // The ranges leave room for the time the test itself takes: 125 minutes start at 2h 5m and may
    // reach 2h 6m, and 0.75 minutes start at 45 seconds.
    for (const auto& [index, text] : seen) {
        TapRow(index);
        ASSERT_TRUE(Bubble().IsShowing());
        EXPECT_THAT(Bubble().LastActiveText(), MatchesRegex(text)) << index;
        EXPECT_EQ(AreActionsShown(), index != 3) << "the owner acts on the others, not on the own row";
    }
    // The bubble moves to the row tapped last.
    TapRow(0);
    TapRow(2);
    EXPECT_EQ(Bubble().Member()->name, "Cai");
    // The bubble sits at the height of the tapped row's button, so a bubble left at the first row
    // would fail here.
    EXPECT_NEAR(Bubble().Object().GetPosition().Y, Row(2).ButtonPosition().Y, 0.01);
    ClickOn(Page("Teams/Team/Bubble/Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(Bubble().IsShowing());
    EXPECT_EQ(Bubble().Member(), nullptr);

    // A tap while the bubble still fades out shows it for the row tapped.
    TapRow(2);
    // No pause follows this close, so the next tap falls within the fade. TapRow then waits half a
    // second, enough to notice if the end of the old fade hid the bubble again.
    ClickOn(Page("Teams/Team/Bubble/Close"));
    TapRow(1);
    EXPECT_TRUE(Bubble().IsShowing());
    EXPECT_EQ(Bubble().Member()->name, "Bea");
}

TEST_F(MainMenuTeamViewTest, ABanIsAskedAgainAndANoLeavesTheActionsOffUntilTheBubbleCloses) {
    GenericDialogWindow& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    TapRow(1);
    ClickOn(Ban().Object());
    StepSeconds(0.5);
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.GetParams().DescriptionText, "ui.window.main_menu.teams.ban_approve");
    ClickOn(dialog, "Window/Buttons/Second");
    StepSeconds(0.5);
    EXPECT_TRUE(Bubble().IsShowing());
    // After a no, the ban can't be asked for again in the same bubble. Closing the bubble is what
    // turns the button back on.
    EXPECT_FALSE(Ban().Interactable());
    ClickOn(Page("Teams/Team/Bubble/Close"));
    StepSeconds(0.5);
    EXPECT_TRUE(Ban().Interactable());

    TapRow(1);
    ClickOn(Ban().Object());
    StepSeconds(0.5);
    ClickOn(dialog, "Window/Buttons/First");
    EXPECT_EQ(Bubble().Member(), nullptr) << "it hides at once, without waiting for the server";
    // Gives the server time to take the ban, so that the read fired next finds the clan already
    // changed.
    StepSeconds(1);
    // The ban's line in the chat makes every member's game read the team again; here the player's is told to.
    Get<SignalBus>().Fire(LeaderboardUpdatedSignal{});
    ASSERT_TRUE(StepUntil([] { return Clans().GetTeam()->member_count == 3; }, 10));
    EXPECT_EQ(Clans().GetUserOnId(Bea.Id), nullptr);
    // The ban removes the member and also keeps the id in the clan's list, so both are checked.
    EXPECT_THAT(Clans().GetTeam()->ban_list, Contains(Bea.Id));
}

}  // namespace
}  // namespace Game
