/*
 * Turns a worker's state, facing and speeds into parameters of the animators in `_animators` and
 * into the direction of the worker's view. SetState is the hub: it derives the speed, working,
 * dancing and sad parameters from one state, while Tick keeps a moving figure facing its way and
 * makes a standing one wave now and then. Several setters remember their last value, because a
 * change of skin brings new figures and OnSkinChanged must write those values back. Initialize
 * subscribes to the signals and animation events that drive the rest, and Dispose ends those
 * subscriptions.
 */
#include "workers/animation/worker_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "workers/animation/animator_parameters.h"
#include "workers/animation/worker_animator_event_listener.h"
#include "workers/i_worker_view.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/worker_facade.h"
#include "workers/worker_model.h"
#include "workers/worker_skin_changed_signal.h"

namespace Game {
namespace {

namespace Parameter = AnimatorParameter;

// Write sets floats only, so a flag goes out as 1 or 0.
float AsNumber(bool value) {
    return value ? 1.0f : 0.0f;
}

}  // namespace

void WorkerAnimationController::Initialize() {
    _listener->AnimationEvent.Add(this, &WorkerAnimationController::OnAnimationEvent);
    _signalBus->Subscribe(this, &WorkerAnimationController::OnPauseChanged);
    _signalBus->Subscribe(this, &WorkerAnimationController::OnSpeedUpdated);
    _signalBus->Subscribe(this, &WorkerAnimationController::OnSkinChanged);
    SetState(EAIAnimationState::Welcome, false);
    // Remembered too: a change of look restores them, and a speed of 0 would freeze the figure.
    SetSpeedInteractAnimation(1);
    SetSpeedMoveAnimation(1);
}

// The four removals mirror the four subscriptions in Initialize; one added there needs its partner
// here, so that no event reaches a disposed controller.
void WorkerAnimationController::Dispose() {
    _listener->AnimationEvent.Remove(this);
    _signalBus->Unsubscribe<GamePauseChangedSignal>(this);
    _signalBus->Unsubscribe<WorkerSpeedUpdatedSignal>(this);
    _signalBus->Unsubscribe<WorkerSkinChangedSignal>(this);
}

IWorkerView& WorkerAnimationController::GetView() const {
    return _workerFacade->GetWorkerView();
}

// The order matters: a destroyed animator must not be asked for its object.
bool WorkerAnimationController::IsActive(const Animator& animator) const {
    return !animator.IsDestroyed() && animator.Object().IsActiveInHierarchy();
}

// Dancing, sadness and waving are optional for a figure, so their parameters are looked up before
// they are set. An empty second name means that the first alone is required.
bool WorkerAnimationController::IsEligible(Animator& animator, std::string_view first, std::string_view second) const {
    return IsActive(animator) && animator.IsEnabled() && animator.HasParameter(first) &&
           (second.empty() || animator.HasParameter(second));
}

void WorkerAnimationController::Write(std::string_view parameter, float value, Reach reach) {
    for (Animator* animator : _animators) {
        // `Reach::Every` includes inactive animators, so the two playback speeds also reach
        // figures that are hidden at the moment; other values go to active ones only.
        if (reach == Reach::Every ? !animator->IsDestroyed() : IsActive(*animator)) {
            animator->SetFloat(parameter, value);
        }
    }
}

// The value is kept even if no active animator takes it, since OnSkinChanged may need it later.
void WorkerAnimationController::SetInteractAnimation(float interactionType) {
    _interactAnimation = interactionType;
    Write(Parameter::ActionIndex, interactionType);
}

void WorkerAnimationController::SetMoveType(float moveType) {
    _currentMoveType = moveType;
    Write(Parameter::MoveType, moveType);
}

// The speed also switches the movement sound: it plays from the threshold upwards and stops below
// it.
void WorkerAnimationController::SetSpeed(float speed) {
    Write(Parameter::Speed, speed);
    if (speed < MovingSpeedThreshold) {
        _workerFacade->StopMoveAudio();
    } else {
        _workerFacade->PlayMoveAudio();
    }
}

void WorkerAnimationController::SetWorking(bool working) {
    Write(Parameter::Action, AsNumber(working));
}

void WorkerAnimationController::SetDancing(bool dancing) {
    if (dancing) {
        GetView().SetDirection(eDirection::Bottom);
    }
    for (Animator* animator : _animators) {
        if (IsEligible(*animator, Parameter::Dancing, Parameter::DanceIndex)) {
            animator->SetBool(Parameter::Dancing, dancing);
            // The dance is chosen by the worker's index, so workers with different indices can
            // dance differently.
            animator->SetFloat(Parameter::DanceIndex, static_cast<float>(_workerFacade->GetWorkerIndex()));
        }
    }
}

void WorkerAnimationController::SetSad(bool sad) {
    if (sad) {
        GetView().SetDirection(eDirection::Bottom);
    }
    for (Animator* animator : _animators) {
        if (IsEligible(*animator, Parameter::Sad)) {
            animator->SetBool(Parameter::Sad, sad);
        }
    }
}

void WorkerAnimationController::SetSpeedMoveAnimation(float speed) {
    _moveSpeed = speed;
    Write(Parameter::MoveSpeed, speed, Reach::Every);
}

void WorkerAnimationController::SetSpeedInteractAnimation(float speed) {
    _interactSpeed = speed;
    Write(Parameter::ActionSpeed, speed, Reach::Every);
}

// Turning this on restarts animators that a pause has already frozen. Turning it off changes no
// playback until the next pause signal.
void WorkerAnimationController::SetIgnorePause(bool ignorePause) {
    _ignorePause = ignorePause;
    if (ignorePause) {
        SetPlaybackSpeed(1);
    }
}

// An unforced call with the current state does nothing, so callers may repeat it. A new state
// rewrites all four parameters and so clears what the former one had set: going from `Dancing` to
// `Moving` sets the speed to 1 and dancing to false.
void WorkerAnimationController::SetState(EAIAnimationState state, bool force) {
    if (state == _currentState && !force) {
        return;
    }
    SetSpeed(state == EAIAnimationState::Moving ? 1 : 0);
    SetWorking(state == EAIAnimationState::Working);
    SetDancing(state == EAIAnimationState::Dancing);
    SetSad(state == EAIAnimationState::Sad);
    if (state == EAIAnimationState::Welcome) {
        GetView().SetDirection(eDirection::Bottom);
        Wave();
        // It waves while it stands: the state it ends in is `Staying`.
        _currentState = EAIAnimationState::Welcome;
        // Having `Welcome` as the current state lets this unforced call through even if the worker
        // was already standing.
        SetState(EAIAnimationState::Staying, false);
        return;
    }
    if (state == EAIAnimationState::Staying) {
        GetView().SetDirection(eDirection::Bottom);
    }
    _currentState = state;
}

// Each eligible animator draws its own random index for the greeting.
void WorkerAnimationController::Wave() {
    for (Animator* animator : _animators) {
        if (IsEligible(*animator, Parameter::Hello, Parameter::HelloIndex)) {
            animator->SetTrigger(Parameter::Hello);
            animator->SetFloat(Parameter::HelloIndex, static_cast<float>(Random::Range(0, 2)));
        }
    }
}

// Picks one of four diagonal facings: (3, -1) gives `BottomRight`, (-3, 0) gives `BottomLeft` and
// (0, 2) gives `TopRight`. A zero vector falls through to `BottomRight`. The vector is remembered
// so that a change of skin can apply it again.
void WorkerAnimationController::SetDirection(Vector2 direction) {
    _direction = direction;
    const float x = direction.X;
    const float y = direction.Y;
    if (x >= 0 && y > 0) {
        GetView().SetDirection(eDirection::TopRight);
    } else if (x < 0 && y <= 0) {
        GetView().SetDirection(eDirection::BottomLeft);
    } else if (x <= 0 && y > 0) {
        GetView().SetDirection(eDirection::TopLeft);
    } else {
        GetView().SetDirection(eDirection::BottomRight);
    }
}

void WorkerAnimationController::FaceMoveDirection() {
    SetDirection(_workerMovementController->GetMoveVector());
}

// The countdown to the next wave runs only while the worker stands. Any other state refills it,
// whereas a pause just holds it where it is.
void WorkerAnimationController::Tick() {
    if (_currentState == EAIAnimationState::Moving) {
        _idleTimeout = IdleTimeoutMax;
        FaceMoveDirection();
        return;
    }
    if (_currentState != EAIAnimationState::Staying) {
        _idleTimeout = IdleTimeoutMax;
        return;
    }
    if (_isPaused) {
        return;
    }
    _idleTimeout -= Time::Delta();
    if (_idleTimeout < 0) {
        _idleTimeout = IdleTimeoutMax;
        Wave();
    }
}

void WorkerAnimationController::SetPlaybackSpeed(float speed) {
    for (Animator* animator : _animators) {
        animator->Speed = speed;
    }
}

void WorkerAnimationController::OnPauseChanged(const GamePauseChangedSignal& signal) {
    // A controller that ignores pauses leaves `_isPaused` as it was, so the signal does not touch
    // its idle waving either.
    if (_ignorePause || _animators.empty()) {
        return;
    }
    _isPaused = signal.Flag;
    SetPlaybackSpeed(signal.Flag ? 0 : 1);
    if (_animators.size() == 2) {
        // Such a worker draws its facing figure without an animator of its own.
        if (SceneObject* down = GetView().GetViewProjection(eDirection::Bottom)) {
            for (FigureRenderer* figure : down->GetComponentsInChildren<FigureRenderer>(Inactive::Include)) {
                figure->TimeScale = signal.Flag ? 0 : 1;
            }
        }
    }
}

// The signal serves only as a cue; the multipliers are read from the facade.
void WorkerAnimationController::OnSpeedUpdated(const WorkerSpeedUpdatedSignal& /*signal*/) {
    SetSpeedMoveAnimation(_workerFacade->GetMovementMultiplier());
    SetSpeedInteractAnimation(_workerFacade->GetInteractMultiplier());
}

void WorkerAnimationController::OnSkinChanged(const WorkerSkinChangedSignal& /*signal*/) {
    // The new figures start from their defaults.
    if (_currentState == EAIAnimationState::Moving) {
        Write(Parameter::MoveType, _currentMoveType);
        Write(Parameter::MoveSpeed, _moveSpeed);
    }
    if (_currentState == EAIAnimationState::Working) {
        Write(Parameter::ActionIndex, _interactAnimation);
        Write(Parameter::ActionSpeed, _interactSpeed);
    }
    SetDirection(_direction);
    // Forced, because the state is unchanged for the controller but new to the figures. It runs
    // after the direction, so a standing worker ends up facing `Bottom` whatever direction was
    // remembered.
    SetState(_currentState, true);
}

void WorkerAnimationController::OnAnimationEvent(WorkerAnimatorEventListener* /*sender*/, const std::string& name) {
    // The local shared pointer keeps the task alive while its target reacts, even if the model
    // drops it meanwhile.
    const std::shared_ptr<Task> task = _workerModel->GetCurrentTask();
    if (!task || _currentState != EAIAnimationState::Working) {
        return;
    }
    // Only one worker of a shared task drives the object's reactions to each blow.
    const bool drives = task->IsFirstWorkerAssigned(_workerFacade.Get()) || task->GetTaskType() == ETaskType::Async;
    // In an `Async` task every worker's events pass; in other types only those of the first
    // assigned worker do. A target that is not interactable gives null, and the event is dropped.
    auto* target = drives ? dynamic_cast<IInteractableTarget*>(task->GetTarget()) : nullptr;
    if (target) {
        target->OnInteractionProcessed(name);
    }
}

}  // namespace Game
