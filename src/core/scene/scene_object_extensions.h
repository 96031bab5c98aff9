#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Game {

class SceneObjectExtensions {
public:
    /// "/Level/Houses/Cottage": the names from the root down, for logs.
    static std::string GetScenePath(const Engine::SceneObject& object);
};

/// Where the scene that runs is a test bench rather than the game's.
class TestDetector {
public:
    /// True when the active scene's name begins with "InitTest".
    static bool CheckTestMode();
};

/// Files that ship beside the program.
class PathHelper {
public:
    static std::string GetPath(const std::string& path);
};

}  // namespace Game
