/*
 * Registers the pool of dust clouds with its starting size, and the manager that spawns from it
 * and despawns into it.
 */
#include "fx/dust/fx_dust_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/dust/fx_dust_manager.h"

namespace Game {

void FXDustInstaller::Install(DiContainer& container, const Asset<Template>& dust) {
    container.BindPool<FXDust, Vector3>(BlueprintHandle(dust), {.InitialSize = 3});
    container.Bind<FXDustManager>();
}

}  // namespace Game
