/*
 * Fills in the worker installer's binding steps with the cloud's own classes. The controller, the
 * view and the animation are each bound under the interfaces that the rest of the worker asks for,
 * and the two extra task factories are those that the controller injects for its trips.
 */
#include "workers/cloud/cloud_installer.h"

#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "workers/ai/ai_drag_and_drop_task.h"
#include "workers/ai/ai_task_binding.h"
#include "workers/ai/ai_teleport_to_position_task.h"
#include "workers/cloud/cloud_animation_controller.h"
#include "workers/cloud/cloud_controller.h"
#include "workers/cloud/cloud_view.h"
#include "workers/handlers/cloud_input_handler.h"

namespace Game {

void CloudInstaller::BindWorkerController(DiContainer& container) {
    container.Bind<CloudController>().As<CloudController, IWorkerController, IWorkerTapProvider>();
    container.BindValue(GoHomeTimeout).WithId("GoHomeTimeout");
    // It leaves a won level out of sight, as the standard worker does by default.
    container.BindValue(true).WithId("HideOnExit");
}

void CloudInstaller::SetupTaskFactories(DiContainer& container) {
    // The standard factories stay bound; the two below come on top, and CloudController needs
    // both.
    WorkerInstaller::SetupTaskFactories(container);
    BindAITaskFactory<AITeleportToPositionTask>(container);
    BindAITaskFactory<AIDragAndDropTask>(container);
}

void CloudInstaller::BindWorkerView(DiContainer& container) {
    // The view must sit on a child of the worker's object, not be bound by type alone, since it is
    // a component of the scene.
    auto& view = Object().RequireComponentInChildren<CloudView>();
    container.BindComponent(view).As<WorkerView, IWorkerView, IAIViewController>();
    // An effect that is not set gets no binding at all, rather than a null one.
    if (BoosterEffect) {
        container.BindValue(BoosterEffect).WithId("BoosterEffect");
    }
    if (BoosterInteractEffect) {
        container.BindValue(BoosterInteractEffect).WithId("BoosterInteractEffect");
    }
    // The single "down" figure serves as the bottom group, the one group that CloudView turns on.
    container.BindComponents(EnabledFacingRenderers(view, "down"), "BottomRenderers");
    container.Bind<CloudAnimationController>().As<CloudAnimationController, IAIAnimationController>();
}

void CloudInstaller::BindInputHandler(DiContainer& container) {
    container.Bind<CloudInputHandler>();
}

const ComponentType<CloudInstaller> cloudInstallerType;

}  // namespace Game
