#include "workers/runner/runner_simple_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "workers/i_worker_view.h"
#include "workers/movement/worker_movement_controller.h"

namespace Game {

void RunnerSimpleAnimationController::Initialize() {
    // A runner never holds a task, so the blows in its clips would reach no object: they are not listened to.
    _signalBus->Subscribe(this, &RunnerSimpleAnimationController::OnPauseChanged);
    // It stands waiting for its way from the start; nothing is played for it.
    _currentState = EAIAnimationState::Welcome;
}

void RunnerSimpleAnimationController::Dispose() {
    _signalBus->Unsubscribe<GamePauseChangedSignal>(this);
}

void RunnerSimpleAnimationController::SetState(EAIAnimationState state, bool /*force*/) {
    if (state == _currentState) {
        return;
    }
    if (state == EAIAnimationState::Staying) {
        _view->SetDirection(eDirection::Bottom);
    }
    _currentState = state;
}

void RunnerSimpleAnimationController::SetDirection(Vector2 direction) {
    const float x = direction.X;
    const float y = direction.Y;
    if (x > 0 && y > 0) {
        _view->SetDirection(eDirection::TopRight);
    } else if (x < 0 && y <= 0) {
        _view->SetDirection(eDirection::BottomLeft);
    } else if (x < 0 && y > 0) {
        _view->SetDirection(eDirection::TopLeft);
    } else {
        _view->SetDirection(eDirection::BottomRight);
    }
}

void RunnerSimpleAnimationController::SetIgnorePause(bool ignorePause) {
    _ignorePause = ignorePause;
    if (ignorePause) {
        SetPlaybackSpeed(_speedMultiplier);
    }
}

void RunnerSimpleAnimationController::SetSpeedMultiplier(float multiplier) {
    SetPlaybackSpeed(multiplier);
    _speedMultiplier = multiplier;
}

void RunnerSimpleAnimationController::Tick() {
    // A simple runner never waves, so standing about needs no countdown.
    if (_currentState == EAIAnimationState::Moving) {
        SetDirection(_movement->GetMoveVector());
    }
}

void RunnerSimpleAnimationController::OnPauseChanged(const GamePauseChangedSignal& signal) {
    if (_ignorePause) {
        return;
    }
    SetPlaybackSpeed(signal.Flag ? 0 : _speedMultiplier);
}

void RunnerSimpleAnimationController::SetPlaybackSpeed(float speed) {
    for (Engine::Animator* animator : _animators) {
        animator->Speed = speed;
    }
}

}  // namespace Game
