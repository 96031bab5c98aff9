#pragma once

namespace Game {

enum class EScene { Menu, Level };

/// A scene switch is about to unload the old scene.
struct SceneUnloadSignal {};

/// The menu or a level has loaded.
struct SceneLoadedSignal {
    EScene Scene = EScene::Menu;
};

}  // namespace Game
