/*
 * Fills a level object's container in one fixed pass, InstallBindings, which calls a step for each
 * part. The controller, bonus, outline and input steps are virtual, so a subclass can swap one and
 * keep the rest. States and renderers are gathered by walking the object's hierarchy at that
 * moment, while other parts are bound only if a flag, a component or the save calls for them.
 */
#include "interactables/framework/interactable_installer.h"

#include "engine/container/scope.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/additional_tutorial_handler.h"
#include "interactables/framework/handlers/aviability_handler.h"
#include "interactables/framework/handlers/booster_effect_handler.h"
#include "interactables/framework/handlers/highlighter_handler.h"
#include "interactables/framework/handlers/input_handler.h"
#include "interactables/framework/handlers/interactable_bonus_handler.h"
#include "interactables/framework/handlers/light_handler.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/framework/handlers/multiclick_outline_handler.h"
#include "interactables/framework/handlers/outline_handler.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/additional_target.h"
#include "interactables/framework/skeleton_animation_pause_controller.h"
#include "interactables/framework/state_controller.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

/// The components of the object and of everything beneath it, inactive ones included, in hierarchy order, but for the
/// level objects nested in it, as the gondolas of a carousel: each has a scope of its own, which composes its own.
template <class T>
void CollectOwn(const SceneObject& object, bool isRoot, std::vector<T*>& found) {
    // The root carries a Scope too, since the installer sits beside one, so it must be exempt:
    // without the isRoot test the walk would stop at once and find nothing. Any Scope further down
    // ends the walk for its whole branch.
    if (!isRoot && object.GetComponent<Scope>() != nullptr) {
        return;
    }
    // An object's own components go in before those of its children. With states A on the root, B
    // on its first child and C on the second, the result is A, B, C, and moving a child in the
    // hierarchy changes that order.
    for (T* component : object.GetComponents<T>()) {
        found.push_back(component);
    }
    for (const SceneObject* child : object.GetChildren()) {
        CollectOwn(*child, false, found);
    }
}

template <class T>
std::vector<T*> CollectOwn(const SceneObject& root) {
    std::vector<T*> found;
    CollectOwn(root, true, found);
    return found;
}

}  // namespace

const ComponentType<InteractableInstaller> interactableInstallerType;

void InteractableInstaller::Describe(Fields& fields) {
    fields("BonusAcceleration", BonusAcceleration);
    fields("PauseAnimationsWhenGamePaused", PauseAnimationsWhenGamePaused);
}

void InteractableInstaller::InstallBindings(DiContainer& container) {
    // The states go in as existing components, in the order that ResolveStates returns, so this
    // call must keep that order.
    container.BindComponents(ResolveStates());
    BindController(container);
    container.Bind<AviabilityHandler>().As<IAviabilityHandler>();
    // The outline follows the queue's default mode; it is not swapped when a tutorial changes the mode.
    BindOutlineHandler(container, ETaskManagerMode::Multiclick);
    container.Bind<LightHandler>();
    BindBonusHandler(container);
    BindInputHandler(container);
    DeclareSignals(container);
    // The animator itself is lazy, but its list of renderers is built here, during installation. A
    // renderer added to the object afterwards is not in that list.
    container.Bind<MaterialAnimator>(ResolveRenderers()).Lazy();
    // Nothing asks for these two, but they follow the object's signals from the start.
    container.Bind<HighlighterHandler>();
    container.Bind<BoosterEffectHandler>();
    // When the flag is off, neither the object nor the controller is bound. The id and the target
    // type keep this SceneObject from serving as a general binding.
    if (PauseAnimationsWhenGamePaused) {
        container.BindInstance(Object())
            .WithId(std::string(SkeletonAnimationPauseController::TransformId))
            .For<SkeletonAnimationPauseController>();
        container.Bind<SkeletonAnimationPauseController>();
    }
    BindAdditionalInterface(container);
    BindAdditionalTutorial(container);
}

// Lists every signal struct of object_signals.h, and is not virtual, so a subclass that replaces
// handlers still declares the full set.
void InteractableInstaller::DeclareSignals(DiContainer& container) {
    container
        .DeclareSignal<AviabilityChangedSignal, LightChangedSignal, StateChangedSignal, PathAviabilityChangedSignal,
                       ResourcesAviabilityChangedSignal, InteractionFinishedSignal, AppliedBoosterSignal,
                       LateCreatedSignal, AdditionalUpdateSignal, ProductionBuilding_ProductionFinishedSignal,
                       ProductionBuilding_PostProductionFinishedSignal>();
}

// A bare float says nothing about its purpose, so it is bound under an id and for this handler
// only. An override that binds nothing drops the value along with the handler.
void InteractableInstaller::BindBonusHandler(DiContainer& container) {
    container.BindValue(BonusAcceleration).WithId(std::string(BonusAccelerationId)).For<InteractableBonusHandler>();
    container.Bind<InteractableBonusHandler>();
}

void InteractableInstaller::BindController(DiContainer& container) {
    BindStateController(container, Object().RequireComponent<StateController>());
}

// One component stands behind all these interfaces, so handlers that ask for different ones work
// on the same controller. Returning the binder lets a subclass go on adding to the same binding.
Binder<StateController> InteractableInstaller::BindStateController(DiContainer& container,
                                                                   StateController& controller) {
    return container.BindComponent(controller)
        .As<MapEntity, ITaskTarget, ITaskStateProvider, IInteractableTarget, IStateController, IPathController,
            IGoalTarget, IResourceProvider, IResourceConsumer, IPlayerNotifyController, IFXSettingsProvider,
            IResourceAttentionProvider, IBounds, IHintProvider, IBalanceSettingsProvider, IProgressBarSettingsProvider,
            ITaskMarkerPositionProvider, IRecoveryBonusProvider, IBonusEffectProvider, IHammerBonusProvider,
            IFireworksStrikeProvider, IPathBlockedProvider, IGoalAttentionSettingsProvider, IOutlineProvider,
            IBoosterProvider, IBonusProvider, IWinProvider, IInputProvider, IHintTutorialProvider, ISubLevelProvider,
            IEventItemProvider>();
}

// InstallBindings passes Multiclick, and every other mode gets the plain outline. An override may
// ignore the mode.
void InteractableInstaller::BindOutlineHandler(DiContainer& container, ETaskManagerMode mode) {
    if (mode == ETaskManagerMode::Multiclick) {
        container.Bind<MulticlickOutlineHandler>();
    } else {
        container.Bind<OutlineHandler>();
    }
}

// Binding a tap handler also adds a component to the root, so an override should replace this call
// and not add to it, or the root ends up with two handlers.
void InteractableInstaller::BindInputHandler(DiContainer& container) {
    BindNewInputHandler<InputHandler>(container);
}

std::vector<IState*> InteractableInstaller::ResolveStates() const {
    return CollectOwn<IState>(Object());
}

std::vector<Engine::Renderer*> InteractableInstaller::ResolveRenderers() const {
    std::vector<Renderer*> renderers = CollectOwn<Renderer>(Object());
    // Particle renderers derive from Renderer, so the walk collects them as well and they are
    // taken out here. A root with one mesh renderer and a child with one particle renderer gives a
    // list of one.
    std::erase_if(renderers, [](Renderer* renderer) { return dynamic_cast<ParticleRenderer*>(renderer) != nullptr; });
    return renderers;
}

void InteractableInstaller::BindAdditionalInterface(DiContainer& container) {
    // Looks on the root alone, not beneath it, and binds nothing when the component is absent.
    if (IAdditionalTarget* target = Object().GetComponent<IAdditionalTarget>()) {
        container.BindInstance(*target);
    }
}

void InteractableInstaller::BindAdditionalTutorial(DiContainer& container) {
    // The save lives in the project's scope, above the level's.
    DiContainer* parent = container.GetParent();
    // A container with no parent, or a parent with no save manager, simply gets no tutorial
    // handler. The save is asked once, during installation, so a later change in it does not add
    // the handler to this object.
    ISaveManager* saves = parent != nullptr ? parent->TryResolve<ISaveManager>() : nullptr;
    if (saves != nullptr && saves->GetActiveStorage().GetIsCurrentLevelWithHintTutorial()) {
        container.Bind<AdditionalTutorialHandler>();
    }
}

}  // namespace Game
