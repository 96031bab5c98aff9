#include "content/scenes/scene_manager.h"
#include "devtools/cheats/cheat_declaration.h"

namespace Game {

namespace {

/// A cheat that opens one of the ads' test screens, which nothing in the game opens on its own.
Cheat OpenScene(SceneManager& scenes, std::string scene) {
    return Cheat{.Actions = {{[&scenes, scene](const CheatValue& /*value*/) { scenes.SwitchScene(scene); }}},
                 .Id = "scene_" + scene,
                 .LocalKitId = "ui.windows.dev_menu.cheat.scene." + scene};
}

const CheatDeclaration<SceneManager> adModuleExampleCheat{
    [](SceneManager& scenes) { return OpenScene(scenes, "ad_module_example"); }};
const CheatDeclaration<SceneManager> adNetworkExampleCheat{
    [](SceneManager& scenes) { return OpenScene(scenes, "ad_network_example"); }};

}  // namespace

}  // namespace Game
