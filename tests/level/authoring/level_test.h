#pragma once

#include <string>

#include "config/version/groups.h"
#include "level/vocabulary/level_enums.h"
#include "tests/app/game_test.h"

namespace Testing {

/// The real game on a real level: the project's services, the level scene that the bake made from a level file, and
/// the real pointer input, stepped without a screen.
///
///     PlayLevel(0);
///     Tap("berry_bush");
///     StepSeconds(20);
///     EXPECT_EQ(Get<Game::IResourceManager>().GetResourceCount(Game::EResourceType::Food), 3);
class LevelTest : public GameTest {
protected:
    /// From a fresh start in the menu (or from the menu it is in), loads the level's scene as the game does ("level_N",
    /// N counted from 0, or "strike_level_N" of the strike-five event) and starts play.
    void PlayLevel(int level, Game::ELevelType type = Game::ELevelType::Current);
    /// As `PlayLevel`, but stops where the level waits for the player's first tap.
    void LoadLevel(int level, Game::ELevelType type = Game::ELevelType::Current);

    /// An object of the level file, by the name that the bake gave it.
    static Engine::SceneObject& Object(const std::string& name);
    /// Presses and releases the pointer over the middle of what the object shows, as a player taps it.
    void Tap(const std::string& name);
    void Tap(Engine::SceneObject& object);
    /// Rests the mouse over the middle of what the object shows.
    void Hover(const std::string& name);
    void Hover(Engine::SceneObject& object);

    /// The root of the level scene.
    static Engine::SceneObject& Level();

    /// Tests of a level's rules play it as one who has seen its tutorial; a tutorial's own tests set this first.
    bool PlaysTutorial = false;
    /// The level group whose version of the level is played ("level_7C" for group C). A test map stands in as a
    /// group's version of a shipped level, as every number of the main line belongs to a level that players meet.
    Game::GameLevelGroup Group = Game::GameLevelGroup::A;

private:
    /// The middle of where the object takes taps, or of what it shows if it takes none, in screen pixels.
    Engine::Vector2 ScreenMiddle(Engine::SceneObject& object);
};

}  // namespace Testing
