/*
 * Drives the animators through float parameters and the view through a facing direction. SetState
 * maps the AI's state to speed, action and dancing, and the speed also switches the step sounds;
 * Tick turns the figure along the movement while that state is Moving. Events from the clips come
 * back through OnAnimationEvent to the target of the current task. Initialize and Dispose pair the
 * two subscriptions, and playback speed is shared by the multiplier and the pause.
 */
#include "workers/dinosaur/dinosaur_animation_controller.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/animation/worker_animator_event_listener.h"
#include "workers/i_worker_view.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/worker_facade.h"
#include "workers/worker_model.h"

namespace Game {
namespace {

namespace Parameter {
constexpr std::string_view Action = "action";
constexpr std::string_view ActionIndex = "action_idx";
constexpr std::string_view Dancing = "dancing";
constexpr std::string_view MoveType = "move_type";
constexpr std::string_view Speed = "speed";
}  // namespace Parameter

/// Up and to the right, down and to the left, up and to the left; everything else, straight up or down included,
/// faces down and to the right.
eDirection DirectionOf(Vector2 direction) {
    // Comparisons with NaN are false, so without this check (-1, NaN) would pass the test for left
    // and face down and to the left.
    if (std::isnan(direction.X) || std::isnan(direction.Y)) {
        return eDirection::BottomRight;
    }
    if (direction.X > 0 && direction.Y > 0) {
        return eDirection::TopRight;
    }
    // A flat move to the left counts as down: (-1, 0) gives BottomLeft. With X at 0 neither side
    // matches, so (0, 1) falls through to BottomRight.
    if (direction.X < 0) {
        return direction.Y > 0 ? eDirection::TopLeft : eDirection::BottomLeft;
    }
    return eDirection::BottomRight;
}

}  // namespace

void DinosaurAnimationController::Initialize() {
    _animatorEventListener->AnimationEvent.Add(this, &DinosaurAnimationController::OnAnimationEvent);
    _signalBus->Subscribe(this, &DinosaurAnimationController::OnPauseChanged);
}

void DinosaurAnimationController::Dispose() {
    _animatorEventListener->AnimationEvent.Remove(this);
    _signalBus->Unsubscribe<GamePauseChangedSignal>(this);
}

void DinosaurAnimationController::Tick() {
    // Once it stops, the figure keeps its last facing. A zero vector would otherwise turn it down
    // and to the right, and a dancer would lose the front view that SetDancing gave it.
    if (_currentState == EAIAnimationState::Moving) {
        SetDirection(_workerMovementController->GetMoveVector());
    }
}

void DinosaurAnimationController::SetState(EAIAnimationState state, bool /*force*/) {
    if (state == _currentState) {
        return;
    }
    // Each change writes all three parameters, so the state before needs no clean-up: from Working
    // to Moving, speed goes to 1, action to 0 and dancing stays 0. Staying and Appearing leave all
    // three at 0.
    SetSpeed(state == EAIAnimationState::Moving ? 1 : 0);
    SetParameter(Parameter::Action, state == EAIAnimationState::Working ? 1 : 0);
    SetDancing(state == EAIAnimationState::Dancing);
    _currentState = state;
}

void DinosaurAnimationController::SetSpeed(float speed) {
    SetParameter(Parameter::Speed, speed);
    // The 1 and 0 that SetState passes fall on either side of the threshold, so the step sounds
    // start with Moving and stop with any other state.
    if (speed < MovingSpeedThreshold) {
        _workerFacade->StopMoveAudio();
    } else {
        _workerFacade->PlayMoveAudio();
    }
}

void DinosaurAnimationController::SetDancing(bool dancing) {
    if (dancing) {
        _workerFacade->GetWorkerView().SetDirection(eDirection::Bottom);
    }
    SetParameter(Parameter::Dancing, dancing ? 1 : 0);
}

void DinosaurAnimationController::SetInteractAnimation(float interactionType) {
    SetParameter(Parameter::ActionIndex, interactionType);
}

void DinosaurAnimationController::SetMoveType(float moveType) {
    SetParameter(Parameter::MoveType, moveType);
}

void DinosaurAnimationController::SetDirection(Vector2 direction) {
    _workerFacade->GetWorkerView().SetDirection(DirectionOf(direction));
}

void DinosaurAnimationController::SetSpeedMultiplier(float value) {
    SetPlaybackSpeed(value);
    _speedMultiplier = value;
}

void DinosaurAnimationController::SetParameter(std::string_view parameter, float value) {
    for (Animator* animator : _animators) {
        // Flags such as action and dancing are sent as 0 or 1 through SetFloat too, so the
        // animators must declare them as floats.
        animator->SetFloat(parameter, value);
    }
}

void DinosaurAnimationController::SetPlaybackSpeed(float speed) {
    for (Animator* animator : _animators) {
        animator->Speed = speed;
    }
}

void DinosaurAnimationController::OnPauseChanged(const GamePauseChangedSignal& signal) {
    if (!_ignorePause) {
        // The end of a pause restores the remembered multiplier, not 1: a worker at 2 goes to 0
        // and back to 2.
        SetPlaybackSpeed(signal.Flag ? 0 : _speedMultiplier);
    }
}

void DinosaurAnimationController::OnAnimationEvent(WorkerAnimatorEventListener* /*sender*/, const std::string& name) {
    const std::shared_ptr<Task> task = _workerModel->GetCurrentTask();
    // With two workers on one task, both clips raise events, but just the first worker's reach the
    // target, so a blow is not counted twice. An event that arrives after the state has left
    // Working is dropped as well.
    if (!task || !task->IsFirstWorkerAssigned(_workerFacade.Get()) || _currentState != EAIAnimationState::Working) {
        return;
    }
    // A target that takes no interactions is passed over without an error.
    if (auto* target = dynamic_cast<IInteractableTarget*>(task->GetTarget())) {
        target->OnInteractionProcessed(name);
    }
}

}  // namespace Game
