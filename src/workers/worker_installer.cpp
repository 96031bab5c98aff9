/*
 * Fills a worker's container from the scene object that the installer sits on. InstallBindings
 * runs the steps in one order, and each step binds a component found in the object's tree, a type
 * for the container to build, or a value from the described fields. The facade and the view are
 * required and the view's own steps search beneath it, while the collider, the shadow, the comics
 * figure and the effects are left unbound when absent. String ids tell bindings of the same type
 * apart, so an id changed here must change wherever it is asked for.
 */
#include "workers/worker_installer.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_task_factories.h"
#include "workers/animation/worker_animation_controller.h"
#include "workers/animation/worker_animator_event_listener.h"
#include "workers/handlers/comics_animation_controller.h"
#include "workers/handlers/worker_game_over_handler.h"
#include "workers/handlers/worker_game_start_handler.h"
#include "workers/handlers/worker_input_handler.h"
#include "workers/handlers/worker_playing_handler.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/pipeline/worker_controller.h"
#include "workers/view/worker_view.h"
#include "workers/worker_facade.h"
#include "workers/worker_model.h"
#include "workers/worker_skin_changed_signal.h"

namespace Game {

// Inactive objects are searched too, so what decides is the renderer's own switch, not whether its
// object is active. The switch is read once, at the call: a renderer turned on later does not join
// a list already returned. An unknown figure name gives an empty list.
std::vector<Renderer*> EnabledFacingRenderers(WorkerView& view, std::string_view figure) {
    std::vector<Renderer*> renderers;
    if (SceneObject* object = view.Object().Find(figure)) {
        for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            if (renderer->IsEnabled()) {
                renderers.push_back(renderer);
            }
        }
    }
    return renderers;
}

namespace {

// An effect left unset binds nothing under its id, so whoever takes that id has to manage without
// it.
void BindEffect(DiContainer& container, const Asset<Template>& effect, std::string id) {
    if (effect) {
        container.BindValue(effect).WithId(std::move(id));
    }
}

}  // namespace

// These strings are the keys that templates use, as in {Speed: 1.6}, so renaming one breaks the
// data that sets it.
void WorkerInstaller::Describe(Fields& fields) {
    fields("Epsilon", Epsilon);
    fields("GoHomeTimeout", GoHomeTimeout);
    fields("RunEffect", RunEffect);
    fields("Speed", Speed);
    fields("TeleportationEffect", TeleportationEffect);
    fields("BoosterEffect", BoosterEffect);
    fields("BoosterInteractEffect", BoosterInteractEffect);
    fields("WorkerAudioSettings", WorkerAudioSettings);
    fields("HideOnExit", HideOnExit);
}

void WorkerInstaller::InstallBindings(DiContainer& container) {
    SetupTaskFactories(container);
    BindFacade(container);
    BindWorkerView(container);
    container.BindInstance(Object()).WithId("WorkerRoot");
    // Looked for on the worker's own object alone, not on its children.
    if (auto* collider = Object().GetComponent<Collider>()) {
        container.BindComponent(*collider);
    }
    std::vector<Animator*> animators;
    for (Animator* animator : Object().GetComponentsInChildren<Animator>()) {
        animators.push_back(animator);
    }
    container.BindComponents(animators);
    BindWorkerController(container);
    // The argument comes from a virtual call, so a derived installer changes the model's type by
    // overriding GetWorkerType alone.
    container.Bind<WorkerModel>(GetWorkerType());
    container.Bind<AIController>();
    container.Bind<WorkerMovementController>();
    // Speed, Epsilon and GoHomeTimeout are all floats in one container; only their ids keep them
    // apart.
    container.BindValue(Speed).WithId("Speed");
    container.BindValue(Epsilon).WithId("Epsilon");
    DeclareSignals(container);
    BindHandlers(container);
}

void WorkerInstaller::SetupTaskFactories(DiContainer& container) {
    BindWorkerTaskFactories(container);
}

// One facade component answers for all five interfaces. The audio settings are bound here as well,
// so an override that skips this version must bind them itself.
void WorkerInstaller::BindFacade(DiContainer& container) {
    WorkerFacade& facade = Object().RequireComponent<WorkerFacade>();
    container.BindComponent(facade).As<IWorker, IAIFacade, IHintProvider, IBounds, IInputProvider>();
    container.BindValue(WorkerAudioSettings);
}

// Overriding this without calling it also drops the five steps below, from the view's parts to the
// animator's listener.
void WorkerInstaller::BindWorkerView(DiContainer& container) {
    WorkerView& view = Object().RequireComponentInChildren<WorkerView>();
    container.BindComponent(view).As<IWorkerView, IAIViewController>();
    BindViewParts(container, view);
    BindShadow(container, view);
    BindComicsController(container, view);
    BindAnimationController(container);
    BindAnimatorEventListener(container, view);
}

void WorkerInstaller::BindViewParts(DiContainer& container, WorkerView& view) {
    BindEffect(container, RunEffect, "RunEffect");
    // The id is shorter than the field's name: data says "TeleportationEffect", the container
    // "TeleportEffect".
    BindEffect(container, TeleportationEffect, "TeleportEffect");
    BindEffect(container, BoosterEffect, "BoosterEffect");
    BindEffect(container, BoosterInteractEffect, "BoosterInteractEffect");
    container.BindComponents(view.Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include));
    // For the first facing, the enabled renderers beneath "up_right" are bound under
    // "TopRightRenderers".
    for (const WorkerFacing& facing : WorkerFacings) {
        container.BindComponents(EnabledFacingRenderers(view, facing.Figure), std::string(facing.Id));
    }
}

void WorkerInstaller::BindShadow(DiContainer& container, WorkerView& view) {
    if (SceneObject* shadow = view.Object().Find("Shadow")) {
        // Including inactive objects finds a shadow that starts out hidden.
        if (auto* sprite = shadow->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
            container.BindInstance(*sprite).WithId("Shadow");
        }
    }
}

void WorkerInstaller::BindComicsController(DiContainer& container, WorkerView& view) {
    SceneObject* comics = view.Object().Find("ComicsView");
    auto* renderer = comics ? comics->GetComponentInChildren<FigureRenderer>(Inactive::Include) : nullptr;
    // The controller is bound only together with its renderer, so a worker without a comics figure
    // has no IComicsController at all.
    if (renderer) {
        // BindViewParts has already bound this renderer among all the figure renderers; the id is
        // what singles it out.
        container.BindInstance(*renderer).WithId("ComicsRenderer");
        container.Bind<ComicsAnimationController>().As<IComicsController>();
    }
}

void WorkerInstaller::BindAnimationController(DiContainer& container) {
    container.Bind<WorkerAnimationController>().As<IAIAnimationController>();
}

void WorkerInstaller::BindAnimatorEventListener(DiContainer& container, WorkerView& view) {
    container.BindNewComponent<WorkerAnimatorEventListener>(view.Object());
}

// The timeout and the exit flag travel with the controller, so an override that still needs them
// must bind them again.
void WorkerInstaller::BindWorkerController(DiContainer& container) {
    container.Bind<WorkerController>().As<IWorkerController, IWorkerTapProvider>();
    container.BindValue(GoHomeTimeout).WithId("GoHomeTimeout");
    container.BindValue(HideOnExit).WithId("HideOnExit");
}

void WorkerInstaller::DeclareSignals(DiContainer& container) {
    container.DeclareSignal<WorkerSkinChangedSignal>();
}

void WorkerInstaller::BindHandlers(DiContainer& container) {
    container.Bind<WorkerGameStartHandler>();
    container.Bind<WorkerGameOverHandler>();
    container.Bind<WorkerPlayingHandler>();
    // A virtual step of its own, so a derived worker can change its input and keep the other three
    // handlers.
    BindInputHandler(container);
}

void WorkerInstaller::BindInputHandler(DiContainer& container) {
    container.Bind<WorkerInputHandler>();
}

// Nothing here refers to this constant; it does its work through its constructor at start-up.
const ComponentType<WorkerInstaller> workerInstallerType;

}  // namespace Game
