#include "app/server_link.h"
#include "core/context/configs.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/assets/templates/template.h"

namespace {

using namespace Engine;

void StartGame(const CommandLine& options) {
    if (!options.Settings.empty()) {
        Game::Configs::Override(options.Settings);
    }
    Game::LinkServer(options.Server);
    // The project's services last the whole run; its state machine leads from here to the menu.
    Scenes::LoadProject(Asset<Template>("scopes/project"));
    if (Assets::Exists<SceneAsset>("init")) {
        Scenes::Load("init");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Application game{.Name = "brassvale", .Title = "Brassvale", .Version = BRASSVALE_VERSION, .Start = StartGame};
    return game.Run(argc, argv);
}
