/*
 * Gives the clan tests their common steps: starting the game without a clan, reaching the window
 * and its pages, founding a clan and bringing teammates in. StartOutOfTeam comes first, and Join
 * needs the player to have a clan already.
 */
#include "tests/ui/menu/clans/clan_window_test.h"

#include "engine/scene/scene_object.h"
#include "social/clans/clans_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Testing {

using namespace Game;
using Engine::Json;

void ClanWindowTest::StartOutOfTeam() {
    Start();
    // The clan state settles only some time after the start, so this waits for it; a clan founded
    // earlier could meet a manager that is not ready.
    ASSERT_TRUE(StepUntil([] { return Clans().CurrentState() == EClansState::OutClan; }, 15));
}

ClansManager& ClanWindowTest::Clans() {
    return Get<ClansManager>();
}

MainMenuWindow& ClanWindowTest::Window() {
    return Get<MenuWindowManager>().GetWindow<MainMenuWindow>();
}

Engine::SceneObject& ClanWindowTest::Page(std::string_view path) {
    return Part(Window(), "Content/Tabs/Pages/" + std::string(path));
}

void ClanWindowTest::ShowWindow(int tab) {
    Get<MenuWindowManager>().Show<MainMenuWindow>({MainMenuWindow::WindowParams{.TabIndex = tab}});
    StepSeconds(0.6);
}

void ClanWindowTest::HideWindow() {
    Get<MenuWindowManager>().Hide<MainMenuWindow>();
    StepSeconds(0.6);
}

TeamDescription ClanWindowTest::Found(const std::string& name) {
    return Await(Clans().CreateTeam(name, "en", true, 0, "Cogs and springs"));
}

Json ClanWindowTest::Attributes(const std::string& name, int level, int medals, int helps, double minutesAgo) const {
    // The backend counts in milliseconds, so 5 minutes become 300,000. The cast comes after the
    // multiplication, which keeps parts of a minute.
    const auto lastActive = Backend.Now.load() - static_cast<std::int64_t>(minutesAgo * 60'000);
    return Json::Object({{"name", name},
                         {"lastLevel", level},
                         {"medalCount", medals},
                         {"helpCount", helps},
                         {"lastActive", lastActive},
                         {"avatarUrl", ""}});
}

void ClanWindowTest::Join(const Teammate& teammate, const Json& attributes) {
    const std::string teamId = Clans().GetTeam()->id;
    // Copied before the join, so the wait below has a fixed number to compare with while the game
    // replaces its team data.
    const int members = Clans().GetTeam()->member_count;
    teammate.Script("team/team_join",
                    Json::Object({{"groupId", teamId}, {"profileId", teammate.Id}, {"jsonAttributes", attributes}}));
    // A line in the chat makes the game read its team again, as a new member's greeting does.
    Backend.Now += 11'000;
    teammate.Chat(teamId, Json::Object({{"messageType", 1}}), "Hello");
    // Returns once the game itself counts the new member, not merely the backend.
    ASSERT_TRUE(StepUntil([&] { return Clans().GetTeam()->member_count == members + 1; }, 10));
}

}  // namespace Testing
