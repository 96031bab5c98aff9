#include "app/server_link.h"
#include "core/context/configs.h"
#include "engine/application/application.h"
#include "engine/assets/templates/scene_loading.h"

namespace {

using namespace Engine;

void StartGame(const CommandLine& options) {
    if (!options.Settings.empty()) {
        Game::Configs::Override(options.Settings);
    }
    Game::LinkServer(options.Server);
    // The first scene readies the save and then brings the services, whose state machine leads on to the menu.
    Scenes::Load("init");
}

}  // namespace

int main(int argc, char** argv) {
    const Application game{.Name = "brassvale", .Title = "Brassvale", .Version = BRASSVALE_VERSION, .Start = StartGame};
    return game.Run(argc, argv);
}
