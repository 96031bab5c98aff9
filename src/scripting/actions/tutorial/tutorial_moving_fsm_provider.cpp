/*
 * Waits for a moving object marked for the tutorial and shows a click step on it. OnEnter takes
 * one that already exists or else listens for new ones; both ways go through TryTake, which stores
 * the target and a delay. OnUpdate then counts down the delay, finishes if the text is to be
 * skipped, waits for resources and shows the step. A null _target means that there is nothing to
 * do.
 */
#include "scripting/actions/tutorial/tutorial_moving_fsm_provider.h"

#include "core/localization/localization_system.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/moving_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

namespace {

const GraphActionType<TutorialMovingFSMProvider> tutorialMovingFSMProviderType;

}  // namespace

void TutorialMovingFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("CheckResourcesAviability", CheckResourcesAviability);
}

void TutorialMovingFSMProvider::ResolveServices(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
    _interactableManager = container.TryResolve<IInteractableManager>();
    _resourceManager = container.TryResolve<IResourceManager>();
    _taskManager = container.TryResolve<ITaskManager>();
    _gameManager = container.TryResolve<GameManager>();
    _localizationSystem = container.TryResolve<LocalizationSystem>();
}

void TutorialMovingFSMProvider::DropServices() {
    // This has to come before the bus pointer is cleared, or the subscription could no longer be
    // removed here.
    if (_signalBus) {
        _signalBus->Unsubscribe<InteractableCreatedSignal>(this);
    }
    _signalBus = nullptr;
    _interactableManager = nullptr;
    _resourceManager = nullptr;
    _taskManager = nullptr;
    _gameManager = nullptr;
    _localizationSystem = nullptr;
    _target = nullptr;
    _consumer = nullptr;
    _taskTarget = nullptr;
}

bool TutorialMovingFSMProvider::TryTake(IInteractableTarget* target, float delay) {
    const auto* moving = dynamic_cast<const IMovingProvider*>(target);
    auto* controller = dynamic_cast<StateController*>(target);
    // Everything is checked before a field is written, so a rejected object leaves an earlier
    // choice as it was.
    if (!moving || !moving->IsTutorial() || !controller) {
        return false;
    }
    _target = &controller->Object();
    // Either cast may give null, which IsWaitingForStock takes as no reason to wait. These are raw
    // pointers to the target, so they may be read only once _target is known to be alive, as
    // OnUpdate does.
    _consumer = dynamic_cast<IResourceConsumer*>(target);
    _taskTarget = dynamic_cast<ITaskTarget*>(target);
    _delay = delay;
    return true;
}

void TutorialMovingFSMProvider::OnEnter() {
    PrepareDone();
    if (_interactableManager) {
        for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
            // An object that is already there gets no delay, and returning here leaves out the
            // subscription.
            if (TryTake(target, 0)) {
                return;
            }
        }
    }
    if (_signalBus) {
        _signalBus->Subscribe(this, &TutorialMovingFSMProvider::OnInteractableCreated);
    }
}

void TutorialMovingFSMProvider::OnInteractableCreated(const InteractableCreatedSignal& signal) {
    // The first match ends the subscription, so a later object cannot replace it.
    if (TryTake(signal.InteractableTarget, ShowDelay)) {
        _signalBus->Unsubscribe<InteractableCreatedSignal>(this);
    }
}

bool TutorialMovingFSMProvider::IsWaitingForStock() const {
    if (!CheckResourcesAviability || !_consumer || !_taskTarget || !_resourceManager || !_taskManager) {
        return false;
    }
    // Both halves must hold to keep waiting. If the stock is short but the object's task is
    // already queued, the second half is false and the step shows.
    return !_resourceManager->HasResources(_consumer->GetConsumedResources()) &&
           _taskManager->CheckTaskNotDuplicated(*_taskTarget);
}

void TutorialMovingFSMProvider::OnUpdate() {
    SceneObject* target = _target.Get();
    if (!target) {
        return;
    }
    // The update that uses up the delay returns as well. With updates 0.25 seconds apart, 0.4
    // falls to 0.15, then to -0.1, and the third update goes on.
    if (_delay > 0) {
        _delay -= Time::Delta();
        return;
    }
    const std::string key = Message();
    // This comes after the target check, so even a step to be skipped holds the script until a
    // suitable object turns up.
    if (_gameManager && _localizationSystem && IsSkipped(key, *_gameManager, *_localizationSystem)) {
        _target = nullptr;
        Finish();
        return;
    }
    if (IsWaitingForStock()) {
        return;
    }
    // Cleared before the step is shown, so that later updates stop at the first check and do not
    // show it again.
    _target = nullptr;
    ShowStep({key, TutorialWindow::EState::TargetClick, target, ArrowTutorial::EArrowType::DownRight, GetDone()});
}

}  // namespace Game
