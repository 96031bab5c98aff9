#pragma once

#include <string>
#include <string_view>

#include "backend/records/team_description.h"
#include "engine/async/promise.h"
#include "tests/app/loop/loop_test.h"
#include "tests/social/clans/teammate.h"

namespace Game {
class ClansManager;
class MainMenuWindow;
}  // namespace Game

namespace Testing {

/// The clan windows in the running menu over the game's own server, where other players are clients of their own.
class ClanWindowTest : public LoopTest {
protected:
    /// Starts the game and waits until the clans know that the player has none.
    void StartOutOfTeam();

    static Game::ClansManager& Clans();
    static Game::MainMenuWindow& Window();
    /// The part of the clan window at the path under its tabs' pages.
    static Engine::SceneObject& Page(std::string_view path);

    void ShowWindow(int tab);
    void HideWindow();

    /// The player founds a team, open to all.
    Game::TeamDescription Found(const std::string& name);
    /// The teammate's record as the server keeps it: a name, a level, medals, lives given and when last seen, in
    /// minutes before the server's now.
    Engine::Json Attributes(const std::string& name, int level, int medals, int helps, double minutesAgo) const;
    /// The teammate joins the player's open team, and the player's game reads the team again.
    void Join(const Teammate& teammate, const Engine::Json& attributes);

    template <class T>
    T Await(const Engine::Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        EXPECT_TRUE(promise.IsResolved()) << Engine::MessageOf(promise.GetError());
        return promise.GetResult();
    }
};

}  // namespace Testing
