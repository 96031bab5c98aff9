/*
 * Binds a named pool of hammer sprites together with the manager that uses it.
 */
#include "fx/hammer/fx_hammer_manager_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/hammer/fx_hammer_manager.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

void FXHammerManagerInstaller::Install(DiContainer& container, const Asset<Template>& hammer, SceneObject* idleParent) {
    // The element type has to match the manager's HammerPool, which is a pool of SpriteRenderer.
    container.BindPool<SpriteRenderer>(Named(hammer, "FXHammer"), {.InitialSize = 5}, idleParent);
    container.Bind<FXHammerManager>();
}

}  // namespace Game
