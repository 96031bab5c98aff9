/*
 * Binds the facade, view, animation and handlers of a worker that disappears into its home, by
 * overriding three steps of the worker installer. The parts go in under their base types and
 * interfaces, so code that asks for those need not know this kind of worker.
 */
#include "workers/additional/additional_worker_installer.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/worker_settings.h"
#include "workers/additional/additional_worker_animation_controller.h"
#include "workers/additional/additional_worker_facade.h"
#include "workers/additional/additional_worker_view.h"
#include "workers/handlers/worker_game_over_handler.h"
#include "workers/handlers/worker_game_start_handler.h"

namespace Game {

void AdditionalWorkerInstaller::BindFacade(DiContainer& container) {
    auto& facade = Object().RequireComponent<AdditionalWorkerFacade>();
    container.BindComponent(facade).As<WorkerFacade, IWorker, IAIFacade, IHintProvider, IBounds, IInputProvider>();
    container.BindValue(WorkerAudioSettings);
}

void AdditionalWorkerInstaller::BindWorkerView(DiContainer& container) {
    // Searched for among the children, while the facade must sit on this very object.
    auto& view = Object().RequireComponentInChildren<AdditionalWorkerView>();
    container.BindComponent(view).As<WorkerView, IWorkerView, IAIViewController>();
    BindViewParts(container, view);
    container.Bind<AdditionalWorkerAnimationController>().As<WorkerAnimationController, IAIAnimationController>();
    BindAnimatorEventListener(container, view);
}

// Does not call the base class, so a handler that this worker needs has to be bound here.
void AdditionalWorkerInstaller::BindHandlers(DiContainer& container) {
    container.Bind<WorkerGameStartHandler>();
    container.Bind<WorkerGameOverHandler>();
    BindInputHandler(container);
}

const ComponentType<AdditionalWorkerInstaller> additionalWorkerInstallerType;

}  // namespace Game
