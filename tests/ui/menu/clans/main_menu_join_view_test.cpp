/*
 * Checks the list of clans that a player without a team can join: how its rows load, what a search
 * or a clear does to answers still on their way, and what a press on a row opens. The first
 * fixture has three other players found clans before the window is shown, the second starts with
 * none. The suggestions and the search have pages of their own under Teams/Join, but the rows of
 * both are read through the view's ListItems. Rows arrive before the fill ends, so most waits ask
 * for both the rows and the end of IsFilling.
 */
#include "ui/menu/clans/main_menu_join_view.h"

#include "content/network/network_manager.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "social/clans/clans_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/clans/clan_info_window.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;

/// Three clans to join, from three other players.
class MainMenuJoinViewTest : public Testing::ClanWindowTest {
protected:
    // Two of the names hold "Copper" and one holds "Brass", so the rows left after a search tell
    // which search they answer.
    void SetUp() override {
        StartOutOfTeam();
        Cai.Found("Copper Crew", true, Attributes("Cai", 14, 3, 2, 5));
        Dee.Found("Brass Band", false, Attributes("Dee", 9, 0, 0, 60));
        Eve.Found("Copper Kettles", true, Attributes("Eve", 3, 0, 0, 1));
    }

    static MainMenuJoinView& View() { return Window().JoinView(); }
    // Names come from the team description behind each row, in the order of the list, so they
    // don't depend on how a label shows them.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const MainMenuListItem* row : View().ListItems()) {
            names.push_back(row->CurrentState()->GetTeamDescription()->name);
        }
        return names;
    }
    // The list is given as a path under Teams/Join, such as "Suggested/Teams", and must have a
    // Loading bar with a Label.
    static std::string Percent(std::string_view list) {
        return Page("Teams/Join/" + std::string(list) + "/Loading/Label").RequireComponent<Text>().GetText();
    }
    /// Types the text and presses the search button, within the same frame as what came before.
    static void Search(const std::string& text) {
        Page("Teams/Join/Search/Header/Field").RequireComponent<TextField>().SetText(text);
        Page("Teams/Join/Search/Header/Find").RequireComponent<UIButton2022>().onClick.Invoke();
    }

    // These clients are built with the fixture, before SetUp starts the game, and do nothing until
    // they found their clans. Each has a letter of its own, which keeps them apart as players.
    Testing::Teammate Cai{Backend, 'y'};
    Testing::Teammate Dee{Backend, 'x'};
    Testing::Teammate Eve{Backend, 'w'};
};

TEST_F(MainMenuJoinViewTest, TheSuggestedClansComeRowByRowUnderTheirShareAndEachCountsFiftyPlaces) {
    // The window is shown directly and not through ShowWindow, so that sampling starts with the
    // very next step and the early shares aren't missed.
    Get<MenuWindowManager>().Show<MainMenuWindow>({MainMenuWindow::WindowParams{.TabIndex = 1}});
    std::vector<std::string> shares;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition runs again and again while the loop steps, so it doubles as a
            // recorder: a share is noted only while the list fills and only when it differs from
            // the last one noted.
            const std::string share = Percent("Suggested/Teams");
            if (View().IsFilling() && (shares.empty() || shares.back() != share)) {
                shares.push_back(share);
            }
            return View().ListItems().size() == 3 && !View().IsFilling();
        },
        10));
    // One row of three is 33%, two are 66%, rounded down, and three are 100%. Other shares, such
    // as one before the first row, may be recorded too.
    EXPECT_THAT(shares, IsSupersetOf({"33%", "66%", "100%"}));
    const MainMenuListItem& row = *View().ListItems().front();
    EXPECT_EQ(row.CurrentState()->Object().Find("Members/Value")->RequireComponent<Text>().GetText(), "1/50");
    EXPECT_FALSE(row.CurrentState()->Object().Find("Place/Icon")->IsActiveSelf()) << "the list is no ranking";
}

TEST_F(MainMenuJoinViewTest, AnAnswerToARequestMadeBeforeTheListWasClearedNeverFillsIt) {
    // The list is cleared, as by a change of tab, before the suggestions come.
    Get<MenuWindowManager>().Show<MainMenuWindow>({MainMenuWindow::WindowParams{.TabIndex = 1}});
    // No step is taken between the show and the clear, so the answer can only arrive afterwards.
    View().ClearState();
    // Nothing is meant to happen here, so there is no condition to wait for. The fixed time gives
    // the late answer its chance to come.
    StepSeconds(2);
    EXPECT_THAT(View().ListItems(), IsEmpty());

    // Two searches in a row: the rows are those of the second.
    ClickOn(Page("Teams/Join/Suggested/Header/Search"));
    Search("Copper");
    // The second search goes out before the loop has stepped, so the first is still unanswered.
    Search("Brass");
    ASSERT_TRUE(StepUntil([] { return !View().ListItems().empty() && !View().IsFilling(); }, 10));
    // The extra second lets a slow answer to "Copper" come as well. If it were taken, Copper Crew
    // or Copper Kettles would show up among the names.
    StepSeconds(1);
    EXPECT_THAT(Names(), ElementsAre("Brass Band"));

    Search("Pewter");
    StepSeconds(1);
    EXPECT_EQ(Toast(), "No clan has such a name.");
    EXPECT_THAT(View().ListItems(), IsEmpty());
}

TEST_F(MainMenuJoinViewTest, ARowOpensTheClansCardInPlaceOfTheWindowWhichComesBackOnItsListAfter) {
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    ASSERT_TRUE(StepUntil([] { return View().ListItems().size() == 3 && !View().IsFilling(); }, 10));
    // The name is taken from whichever clan stands first, since the order of the suggestions isn't
    // what is tested.
    const std::string name = Names().front();
    ClickOn(*View().ListItems().front()->CurrentState()->Object().Find("Open"));
    StepSeconds(1);
    ClanInfoWindow& card = Get<MenuWindowManager>().GetWindow<ClanInfoWindow>();
    ASSERT_TRUE(card.IsShowing());
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(card.CurrentState(), ClanInfoWindow::WindowState::OtherTeam);
    EXPECT_EQ(Part(card, "Content/Other/Name").RequireComponent<Text>().GetText(), name);
    // The card shows before its members are loaded, so the row is waited for.
    ASSERT_TRUE(StepUntil([&] { return card.ListItems().size() == 1; }, 5)) << "the owner";

    card.OnCloseClick();
    StepSeconds(1);
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_EQ(Window().CurrentTabIndex(), MainMenuWindow::TeamsTabIndex);
    // The card drops its rows on closing, so the next clan opened doesn't start with the members
    // of this one.
    EXPECT_THAT(card.ListItems(), IsEmpty());
}

TEST_F(MainMenuJoinViewTest, OfflineTheHomeButtonAndAClansRowSaySoAndTheWindowStepsAside) {
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    ASSERT_TRUE(StepUntil([] { return View().ListItems().size() == 3 && !View().IsFilling(); }, 10));
    Testing::LocalBackend::Disconnect();
    Device::OverrideReachability(Reachability::NotReachable);
    // Asks for a check at once; the wait below then covers the time until its result is known.
    Get<NetworkManager>().ForceCheck();
    ASSERT_TRUE(StepUntil([] { return !Get<NetworkManager>().IsNetworkAvailability(); }, 15));
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();

    // The rows loaded earlier are still there to press, though the clan behind them can't be asked
    // for any more.
    ClickOn(*View().ListItems().front()->CurrentState()->Object().Find("Open"));
    StepSeconds(1);
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.GetParams().DescriptionText, "ui.common.error.network");
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(Get<MenuWindowManager>().GetWindow<ClanInfoWindow>().IsShowing());
    // The first dialog has to be gone before the home button is pressed, or the check at the end
    // would pass on the old one.
    ClickOn(dialog, "Window/Buttons/First");
    StepSeconds(1);

    ClickOn(Home("Clans"));
    StepSeconds(1);
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_FALSE(Window().IsShowing());
}

/// The first player of all: no clan is there to suggest until another player founds one.
class MainMenuJoinViewAloneTest : public Testing::ClanWindowTest {
protected:
    void SetUp() override { StartOutOfTeam(); }

    static SceneObject& NoTeams() { return Page("Teams/Join/Suggested/None"); }

    Testing::Teammate Cai{Backend, 'y'};
};

TEST_F(MainMenuJoinViewAloneTest, AnEmptyListOfSuggestionsSaysWhatThePlayerCanDoUntilAClanIsThere) {
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    // The label counts as shown only if the page and everything else above it is active too.
    ASSERT_TRUE(StepUntil([] { return NoTeams().IsActiveInHierarchy(); }, 10));
    EXPECT_THAT(NoTeams().RequireComponent<Text>().GetText(), StartsWith("No clan is looking for members yet."));

    Cai.Found("Copper Crew", true, Attributes("Cai", 14, 3, 2, 5));
    Window().JoinView().LoadTeams();
    // Checked without a step in between, so LoadTeams itself has to hide the label and not the
    // answer that follows.
    EXPECT_FALSE(NoTeams().IsActiveInHierarchy()) << "hidden while the list loads again";
    ASSERT_TRUE(StepUntil([] { return Window().JoinView().ListItems().size() == 1; }, 10));
    // The label must also stay away once the load has run its course, not just at the moment the
    // row appears.
    StepSeconds(1);
    EXPECT_FALSE(NoTeams().IsActiveInHierarchy());
}

}  // namespace
}  // namespace Game
