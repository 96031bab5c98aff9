/*
 * Turns a tap on a worker into a task for the nearest object of its type. ChooseTarget does the
 * search ahead of time, at the start, on entering PreGameplay and when a droppable target is
 * created, and keeps the result in _taskTarget; OnInputPreDown then checks the conditions and
 * pushes the task. Initialize and Dispose must name the same four signals, or a subscription would
 * outlast the handler.
 */
#include "workers/handlers/cloud_input_handler.h"

#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/handlers/worker_input_handler.h"
#include "workers/worker_facade.h"

namespace Game {

void CloudInputHandler::Initialize() {
    _signalBus->Subscribe(this, &CloudInputHandler::OnInputPreDown);
    _signalBus->Subscribe(this, &CloudInputHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &CloudInputHandler::OnDroppableTargetCreated);
    _signalBus->Subscribe(this, &CloudInputHandler::OnWorkerDroped);
    ChooseTarget();
}

void CloudInputHandler::Dispose() {
    _signalBus->Unsubscribe<InputPreDownSignal>(this);
    _signalBus->Unsubscribe<GameStateChangedSignal>(this);
    _signalBus->Unsubscribe<DroppableTargetCreatedSignal>(this);
    _signalBus->Unsubscribe<WorkerDropedSignal>(this);
}

void CloudInputHandler::ChooseTarget() {
    if (Collider* collider = _workerFacade->GetCollider()) {
        collider->SetEnabled(_interactableManager->IsDroppableTargets());
    }
    const Vector3 position = _workerFacade->Object().GetPosition();
    float nearest = std::numeric_limits<float>::max();
    for (IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
        auto* target = dynamic_cast<ITaskTarget*>(interactable);
        SceneObject* object = target ? target->GetSceneObject() : nullptr;
        // A null target also gives a null object, so the first half of the test keeps
        // GetWorkerType from being called on null.
        if (!object || target->GetWorkerType() != _workerFacade->GetWorkerType()) {
            continue;
        }
        const Vector3 offset = object->GetPosition() - position;
        // Z is ignored: an offset of (3, 4, 10) counts as a distance of 5.
        const float distance = Vector2{offset.X, offset.Y}.Length();
        // With a strict less-than, the first of two equally near targets is kept.
        if (distance < nearest) {
            nearest = distance;
            _taskTarget = target;
        }
    }
}

void CloudInputHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::PreGameplay) {
        ChooseTarget();
    }
}

void CloudInputHandler::OnDroppableTargetCreated(const DroppableTargetCreatedSignal& /*signal*/) {
    ChooseTarget();
}

void CloudInputHandler::OnInputPreDown(const InputPreDownSignal& signal) {
    const EWorkerState state = _workerFacade->GetWorkerState();
    // A worker in any other state, Busy for one, ignores the tap.
    const bool isIdle = state == EWorkerState::InBuilding || state == EWorkerState::Free;
    if (!WorkerInputHandler::IsActivePlay(*_gameManager, *_gamePauseManager, _gameWindowManager.Get()) ||
        signal.Target != &_workerFacade->Object() || !isIdle) {
        return;
    }
    // A cast of null gives null, so a tap with no target chosen does nothing. IsInteractable is
    // asked at the tap, as the answer may have changed since the target was chosen.
    auto* interactable = dynamic_cast<IInteractableTarget*>(_taskTarget);
    if (interactable && interactable->IsInteractable()) {
        _taskManager->TryPushTask(*_taskTarget, false, true);
    }
}

void CloudInputHandler::OnWorkerDroped(const WorkerDropedSignal& /*signal*/) {
    _workerFacade->GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

}  // namespace Game
