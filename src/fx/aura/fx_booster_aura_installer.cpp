/*
 * Binds the aura manager under its interface, so that callers resolve IFXBoosterAuraManager, and
 * hands it the aura template.
 */
#include "fx/aura/fx_booster_aura_installer.h"

#include "engine/container/di_container.h"
#include "fx/aura/fx_booster_aura_manager.h"

namespace Game {

void FXBoosterAuraInstaller::Install(DiContainer& container, const Asset<Template>& aura) {
    container.Bind<FXBoosterAuraManager>(aura).As<IFXBoosterAuraManager>();
}

}  // namespace Game
