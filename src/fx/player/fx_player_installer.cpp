/*
 * Passes the templates and the parent to the container as constructor arguments for the player.
 */
#include "fx/player/fx_player_installer.h"

#include "engine/container/di_container.h"
#include "fx/player/fx_player.h"

namespace Game {

void FXPlayerInstaller::Install(DiContainer& container, std::vector<Asset<Template>> templates, SceneObject* parent) {
    container.Bind<FXPlayer>(std::move(templates), parent);
}

}  // namespace Game
