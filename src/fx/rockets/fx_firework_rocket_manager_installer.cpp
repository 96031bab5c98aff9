/*
 * Binds what a fireworks strike needs to show itself. The manager subscribes to both signals when
 * it is constructed and takes its rockets and marks from the two pools, so these bindings belong
 * together.
 */
#include "fx/rockets/fx_firework_rocket_manager_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/rockets/fx_firework_rocket_manager.h"
#include "fx/rockets/fx_firework_rocket_signals.h"

namespace Game {

void FXFireworkRocketManagerInstaller::Install(DiContainer& container, const Asset<Template>& rocket,
                                               const Asset<Template>& aim, SceneObject* parent) {
    container.DeclareSignal<FXFireworkRocketHitsTargetSignal, FXHideAllAimsSignal>();
    container.Bind<FXFireworkRocketManager>();
    // Both pools get the same parent, but each copies its own template.
    container.Bind<FXFireworkRocketManager::RocketsPool>(BlueprintHandle(rocket), PoolSettings{.InitialSize = 5},
                                                         parent);
    container.Bind<FXFireworkRocketManager::AimsPool>(BlueprintHandle(aim), PoolSettings{.InitialSize = 5}, parent);
}

}  // namespace Game
