#include "ui/menu/clans/main_menu_window.h"

#include "engine/scene/scene_object.h"
#include "social/clans/clans_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {
namespace {

using namespace testing;

class MainMenuWindowTest : public Testing::ClanWindowTest {};

TEST_F(MainMenuWindowTest, TheFirstTwoTabsShowTheirInTeamPagesOnceThePlayerHasATeam) {
    StartOutOfTeam();
    ClickOn(Home("Clans"));
    StepSeconds(0.6);
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_EQ(Window().CurrentTabIndex(), MainMenuWindow::TeamsTabIndex) << "the designer's default tab";
    EXPECT_TRUE(Page("Teams/Join").IsActiveInHierarchy());
    EXPECT_FALSE(Page("Teams/Team").IsActiveSelf());

    // The team that the player founds while the window is open switches both tabs at once.
    Found("Gearwrights");
    EXPECT_TRUE(Window().IsPlayerAtTeam());
    EXPECT_TRUE(Page("Teams/Team").IsActiveInHierarchy());
    EXPECT_FALSE(Page("Teams/Join").IsActiveSelf());
    ClickOn(Window(), "Content/Tabs/Row/Clan");
    EXPECT_TRUE(Page("Clan/Chat").IsActiveInHierarchy());
    EXPECT_FALSE(Page("Clan/Create").IsActiveSelf());

    // A hide goes back to the default tab, so a show without arguments opens there.
    HideWindow();
    Get<MenuWindowManager>().Show<MainMenuWindow>();
    StepSeconds(0.6);
    EXPECT_EQ(Window().CurrentTabIndex(), MainMenuWindow::TeamsTabIndex);
    ShowWindow(MainMenuWindow::LeadersTabIndex);
    EXPECT_EQ(Window().CurrentTabIndex(), MainMenuWindow::LeadersTabIndex);
}

}  // namespace
}  // namespace Game
