/*
 * Binds the pool of failed-task marks and the manager that spawns from it.
 */
#include "fx/markers/fx_task_marker_failed_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/markers/fx_task_marker_failed_manager.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

void FXTaskMarkerFailedInstaller::Install(DiContainer& container, const Asset<Template>& marker) {
    // The `ITaskTarget*` is the argument that a spawn hands on to the mark's `OnSpawn`.
    container.BindPool<FXTaskMarkerFailed, ITaskTarget*>(Named(marker, "FXTaskMarkerFailed"), {.InitialSize = 5});
    container.Bind<FXTaskMarkerFailedManager>();
}

}  // namespace Game
