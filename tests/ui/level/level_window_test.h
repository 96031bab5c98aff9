#pragma once

#include <string_view>

#include "tests/level/authoring/level_test.h"

namespace Game {
class IWindow;
}

namespace Testing {

/// A real level with its windows: clicks go through the pointer, as a player's do.
class LevelWindowTest : public LevelTest {
protected:
    /// Moves the pointer over the middle of the object and clicks.
    void ClickOn(Engine::SceneObject& object);
    /// A child of the window, by its path.
    static Engine::SceneObject& Part(Game::IWindow& window, std::string_view path);
    void ClickOn(Game::IWindow& window, std::string_view path) { ClickOn(Part(window, path)); }
    /// Presses the back key for one frame.
    void PressBack();
    static bool IsPaused();
    /// The level's time runs out as it does in play: from its last second.
    void RunOutOfTime();
};

}  // namespace Testing
