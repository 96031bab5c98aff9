/*
 * Puts together the container of a worker with plain parts. InstallSimpleWorker does the shared
 * binding and calls back once for the controller, so a caller picks the controller and passes the
 * numbers in SimpleWorkerSettings; DinosaurInstaller is such a caller, handing over its own data
 * fields. The parts taken from the scene hang on one root object: the facade on it, the view and
 * the renderers below it.
 */
#include "workers/dinosaur/dinosaur_installer.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure_renderer.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_task_factories.h"
#include "workers/animation/worker_animator_event_listener.h"
#include "workers/dinosaur/dinosaur_animation_controller.h"
#include "workers/dinosaur/dinosaur_controller.h"
#include "workers/handlers/worker_game_over_handler.h"
#include "workers/handlers/worker_game_start_handler.h"
#include "workers/handlers/worker_playing_handler.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/view/worker_view.h"
#include "workers/worker_facade.h"
#include "workers/worker_installer.h"
#include "workers/worker_model.h"

namespace Game {

void InstallSimpleWorker(Engine::DiContainer& container, Engine::SceneObject& root,
                         const SimpleWorkerSettings& settings,
                         const std::function<void(Engine::DiContainer&)>& bindController) {
    // The standard set, so that the standard pipeline can also fetch a cost from home for it.
    BindWorkerTaskFactories(container);

    WorkerFacade& facade = root.RequireComponent<WorkerFacade>();
    container.BindComponent(facade).As<WorkerFacade, IWorker, IAIFacade, IHintProvider, IBounds, IInputProvider>();
    // Without audio settings a default set is bound, so the binding exists either way. The
    // conditional yields a temporary copy, so the pointer has to be valid just for this call.
    container.BindValue(settings.WorkerAudioSettings != nullptr ? *settings.WorkerAudioSettings
                                                                : WorkerAudioSettings{});

    WorkerView& view = root.RequireComponentInChildren<WorkerView>();
    container.BindComponent(view).As<WorkerView, IWorkerView, IAIViewController>();
    container.BindInstance(root).WithId("WorkerRoot");

    // Run at once and not stored, so the callback may refer to locals of the caller.
    bindController(container);
    container.BindValue(settings.GoHomeTimeout).WithId("GoHomeTimeout");
    // It walks out of sight at the end of a level, as the standard worker does by default.
    container.BindValue(true).WithId("HideOnExit");

    container.Bind<AIController>();
    container.Bind<WorkerModel>(settings.WorkerType);
    container.Bind<WorkerMovementController>();
    // Speed and Epsilon are both floats, as is GoHomeTimeout, so the id is what separates them.
    container.BindValue(settings.Speed).WithId("Speed");
    container.BindValue(settings.Epsilon).WithId("Epsilon");

    // Inactive ones are included, so a figure that is switched off at this moment is bound as
    // well.
    container.BindComponents(view.Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include));
    // The enabled renderers of each facing are bound under that facing's id, so they can be
    // requested by direction and not just as one group.
    for (const WorkerFacing& facing : WorkerFacings) {
        container.BindComponents(EnabledFacingRenderers(view, facing.Figure), std::string(facing.Id));
    }

    container.Bind<DinosaurAnimationController>().As<DinosaurAnimationController, IAIAnimationController>();
    container.BindNewComponent<WorkerAnimatorEventListener>(view.Object());
    container.BindComponents(root.GetComponentsInChildren<Animator>());

    container.Bind<WorkerGameStartHandler>();
    container.Bind<WorkerGameOverHandler>();
    container.Bind<WorkerPlayingHandler>();
}

void DinosaurInstaller::Describe(Fields& fields) {
    fields("Epsilon", Epsilon);
    fields("Speed", Speed);
    fields("GoHomeTimeout", GoHomeTimeout);
    fields("WorkerAudioSettings", WorkerAudioSettings);
}

void DinosaurInstaller::InstallBindings(DiContainer& container) {
    // The audio pointer refers to a member of this installer, which outlives the call below where
    // it is read.
    const SimpleWorkerSettings settings{.WorkerType = EWorkerType::Dinosaur,
                                        .Speed = Speed,
                                        .Epsilon = Epsilon,
                                        .GoHomeTimeout = GoHomeTimeout,
                                        .WorkerAudioSettings = &WorkerAudioSettings};
    InstallSimpleWorker(container, Object(), settings, [](DiContainer& scope) {
        // Bound under its interfaces alone, while the hungry dinosaur's controller is also bound
        // as its own class.
        scope.Bind<DinosaurController>().As<IWorkerController, IWorkerTapProvider>();
    });
}

const ComponentType<DinosaurInstaller> dinosaurInstallerType;

}  // namespace Game
