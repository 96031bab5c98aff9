/*
 * Turns the AI's animation states into two animator parameters and, for dancing, a looping scale
 * tween on the worker's object. SetState is the hub: it ends a running pulse, starts a new one
 * when the state is Dancing, and remembers the state. Playback speed takes a separate path, fed by
 * the speed multiplier and by the pause signal, which counts only while the ignore-pause flag is
 * off.
 */
#include "workers/cloud/cloud_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "level/states/game_state_signals.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

constexpr std::string_view Working = "action";
constexpr std::string_view Welcome = "hello";

}  // namespace

void CloudAnimationController::Initialize() {
    // Puts the animators at the multiplier at once; while the flag stays on, OnPauseChanged does
    // nothing.
    SetIgnorePause(true);
    _signalBus->Subscribe(this, &CloudAnimationController::OnPauseChanged);
}

void CloudAnimationController::Dispose() {
    _signalBus->Unsubscribe<GamePauseChangedSignal>(this);
    StopPulse();
}

void CloudAnimationController::SetDirection(Vector2 /*direction*/) {
    _workerFacade->GetWorkerView().SetDirection(eDirection::Bottom);
}

void CloudAnimationController::SetState(EAIAnimationState state, bool /*force*/) {
    // Without this return, a repeated Appearing would fire the hello trigger again and a repeated
    // Dancing would restart the pulse.
    if (state == _currentState) {
        return;
    }
    for (Animator* animator : _animators) {
        animator->SetBool(Working, state == EAIAnimationState::Working);
    }
    SetApply(state == EAIAnimationState::Dancing);
    if (state == EAIAnimationState::Appearing) {
        for (Animator* animator : _animators) {
            animator->SetTrigger(Welcome);
        }
    }
    _currentState = state;
}

void CloudAnimationController::SetApply(bool isPulsing) {
    StopPulse();
    if (!isPulsing) {
        return;
    }
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::PunchScale(this, &_workerFacade->Object(), PulseStrength, PulseSeconds,
                                               PulseVibrato, PulseElasticity))
                    .SetLoops(Tween::Forever);
}

void CloudAnimationController::StopPulse() {
    if (!_sequence.IsActive()) {
        return;
    }
    _sequence.Complete();
    _sequence.Kill();
    _sequence = {};
    // Dispose comes through here too, and the object may be gone by then, so the scale goes back
    // to one only while it exists.
    if (!_workerFacade->IsDestroyed()) {
        _workerFacade->Object().SetLocalScale({1, 1, 1});
    }
}

void CloudAnimationController::SetIgnorePause(bool ignorePause) {
    _ignorePause = ignorePause;
    if (ignorePause) {
        SetPlaybackSpeed(_speedMultiplier);
    }
}

void CloudAnimationController::SetSpeedMultiplier(float value) {
    SetPlaybackSpeed(value);
    _speedMultiplier = value;
}

void CloudAnimationController::SetPlaybackSpeed(float speed) {
    for (Animator* animator : _animators) {
        animator->Speed = speed;
    }
}

void CloudAnimationController::OnPauseChanged(const GamePauseChangedSignal& signal) {
    if (!_ignorePause) {
        // The multiplier is remembered apart from the playback speed, so that it can come back: at
        // 1.5, the speed goes 1.5, 0, 1.5 over a pause.
        SetPlaybackSpeed(signal.Flag ? 0 : _speedMultiplier);
    }
}

}  // namespace Game
