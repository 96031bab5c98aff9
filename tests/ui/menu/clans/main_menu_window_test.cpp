#include "ui/menu/clans/main_menu_window.h"

#include "content/scenes/scene_manager.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "social/clans/clans_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/main_menu_list_item.h"
#include "ui/menu/lives/life_storage_window.h"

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

TEST_F(MainMenuWindowTest, AMemberSeenWithinTenMinutesCountsAsOnlineInAnyZone) {
    // Summer time in a zone half an hour off the hour: the moments compare as they are.
    Runtime::Get<Clock>().SetZoneOffset(390, 330);
    StartOutOfTeam();
    Found("Gearwrights");
    const Testing::Teammate bea(Backend, 'z');
    const Testing::Teammate cai(Backend, 'y');
    Join(bea, Attributes("Bea", 5, 0, 0, 9.75));
    Join(cai, Attributes("Cai", 5, 0, 0, 10.25));
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    EXPECT_EQ(Page("Teams/Team/Header/Online/Value").RequireComponent<Text>().GetText(), "2/3") << "the player and Bea";
}

TEST_F(MainMenuWindowTest, TheSpareLivesHelpOpensTheClanWindowOnItsListOfClans) {
    StartOutOfTeam();
    Get<MenuWindowManager>().Show<LifeStorageWindow>({LifeStorageWindow::WindowParams{.TabIndex = 1}});
    StepSeconds(1);
    ClickOn(Get<MenuWindowManager>().GetWindow<LifeStorageWindow>(), "Content/Tabs/Pages/Storage/Help");
    StepSeconds(1);
    EXPECT_FALSE(Get<MenuWindowManager>().GetWindow<LifeStorageWindow>().IsShowing());
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_EQ(Window().CurrentTabIndex(), MainMenuWindow::TeamsTabIndex);
    EXPECT_TRUE(Page("Teams/Join").IsActiveInHierarchy());
}

TEST_F(MainMenuWindowTest, TheRowsGoBackToTheirPoolBeforeTheMenuSceneGoes) {
    StartOutOfTeam();
    Found("Gearwrights");
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    ASSERT_TRUE(StepUntil([] { return !Window().TeamView().ListItems().empty(); }, 5));
    auto& pool = Get<MainMenuListItem::Pool>();
    EXPECT_EQ(pool.GetActiveCount(), 1);

    Get<SceneManager>().SwitchScene("menu");
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingAny() == false; }, 10));
    SettleInTheMenu();
    EXPECT_EQ(pool.GetActiveCount(), 0);
    ShowWindow(MainMenuWindow::TeamsTabIndex);
    ASSERT_TRUE(StepUntil([] { return !Window().TeamView().ListItems().empty(); }, 5));
    EXPECT_FALSE(Window().TeamView().ListItems().front()->Object().IsDestroyed());
}

}  // namespace
}  // namespace Game
