/*
 * Registers FXStartPack in the given container, with no arguments of its own.
 */
#include "fx/boxes/fx_start_pack_installer.h"

#include "engine/container/di_container.h"
#include "fx/boxes/fx_start_pack.h"

namespace Game {

void FXStartPackInstaller::Install(DiContainer& container) {
    container.Bind<FXStartPack>();
}

}  // namespace Game
