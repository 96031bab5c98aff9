/*
 * Wires the cancel marks into one container: `CancelTaskSignal` reaches the manager, and the
 * manager takes its marks from the pool bound here, so the three calls belong together.
 */
#include "fx/tasks/fx_cancel_task_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/tasks/cancel_task_signal.h"
#include "fx/tasks/fx_cancel_task_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXCancelTaskInstaller::Install(DiContainer& container, const Asset<Template>& marker, SceneObject* idleParent) {
    container.DeclareSignal<CancelTaskSignal>();
    container.Bind<FXCancelTaskManager>();
    container.Bind<FXCancelTask::Pool>(BlueprintHandle(marker), PoolSettings{.InitialSize = 5}, idleParent,
                                       std::string("FXCancelTasks"));
}

}  // namespace Game
