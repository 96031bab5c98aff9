#include <cstdlib>

#include "app/server_link.h"
#include "core/context/configs.h"
#include "engine/application/application.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/base/console.h"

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
    // A player's terminal shows what went wrong and nothing more: the traces go to the log file in the data folder.
    // The tests that read a game's console ask for all of it.
    Console::SetPrintedLevel(std::getenv("BRASSVALE_TEST_LOG") ? ConsoleLevel::Info : ConsoleLevel::Warning);
    const Application game{.Name = "brassvale", .Title = "Brassvale", .Version = BRASSVALE_VERSION, .Start = StartGame};
    return game.Run(argc, argv);
}
