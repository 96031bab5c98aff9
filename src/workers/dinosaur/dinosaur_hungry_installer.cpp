/*
 * Fills the container of a worker that is fed between jobs. HungryWorkerInstaller supplies the
 * parts such workers share, namely handlers, signals and the binding of the view;
 * DinosaurHungryInstaller adds the dinosaur's controller, view and task factories. The view plays
 * two roles: the controller reaches it as IHungryProvider, and the AI side sees it as
 * IAIViewController.
 */
#include "workers/dinosaur/dinosaur_hungry_installer.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/ai_task_binding.h"
#include "workers/ai/ai_wait_food_task.h"
#include "workers/dinosaur/dinosaur_hungry_controller.h"
#include "workers/dinosaur/dinosaur_hungry_view.h"
#include "workers/handlers/worker_game_over_handler.h"
#include "workers/handlers/worker_game_start_handler.h"
#include "workers/handlers/worker_playing_handler.h"
#include "workers/worker_skin_changed_signal.h"

namespace Game {

void HungryWorkerInstaller::Describe(Fields& fields) {
    WorkerInstaller::Describe(fields);
    fields("WorkerType", WorkerType);
}

void HungryWorkerInstaller::BindHandlers(DiContainer& container) {
    // The base version is not called, so these three are all the handlers this method binds.
    container.Bind<WorkerGameStartHandler>();
    container.Bind<WorkerGameOverHandler>();
    container.Bind<WorkerPlayingHandler>();
}

void HungryWorkerInstaller::DeclareSignals(DiContainer& container) {
    container.DeclareSignal<WorkerSkinChangedSignal>();
    container.DeclareSignal<AviabilityChangedSignal>();
    container.DeclareSignal<PathAviabilityChangedSignal>();
    container.DeclareSignal<ResourcesAviabilityChangedSignal>();
}

void HungryWorkerInstaller::BindHungryView(DiContainer& container, WorkerView& view) {
    // The cast comes first and throws std::bad_cast for a view that is not also an
    // IHungryProvider, before anything is bound.
    auto& hunger = dynamic_cast<IHungryProvider&>(view);
    container.BindComponent(view).As<WorkerView, IWorkerView, IAIViewController>();
    container.BindInstance(hunger);
    BindViewParts(container, view);
    BindAnimationController(container);
    BindAnimatorEventListener(container, view);
}

void DinosaurHungryInstaller::BindWorkerController(DiContainer& container) {
    container.Bind<DinosaurHungryController>().As<DinosaurHungryController, IWorkerController, IWorkerTapProvider>();
    container.BindValue(GoHomeTimeout).WithId("GoHomeTimeout");
    container.BindValue(HideOnExit).WithId("HideOnExit");
}

void DinosaurHungryInstaller::SetupTaskFactories(DiContainer& container) {
    // The base set is bound as well; the three extra factories are the ones
    // DinosaurHungryController has injected for its work and for waiting to be fed.
    WorkerInstaller::SetupTaskFactories(container);
    BindAITaskFactory<AIInteractHungryTask>(container);
    BindAITaskFactory<AISecondaryInteractHungryTask>(container);
    BindAITaskFactory<AIWaitFoodTask>(container);
}

void DinosaurHungryInstaller::BindWorkerView(DiContainer& container) {
    BindHungryView(container, Object().RequireComponentInChildren<DinosaurHungryView>());
}

const ComponentType<DinosaurHungryInstaller> dinosaurHungryInstallerType;

}  // namespace Game
