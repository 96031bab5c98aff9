/*
 * Plays a closing clip on entry and steps the controller on when the clip completes. Enter reports
 * the goal, runs the base entry, shakes the camera and then starts the clip and the accompanying
 * figures. PlayAfterInteract hooks the clip's completion, and OnAfterInteractComplete makes the
 * step and plays the clip again.
 */
#include "interactables/kinds/sequences/animation_after_interact_state.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "map/cameras/camera_signals.h"

namespace Game {

namespace {

// Slightly slower than authored: a clip of 1.9 seconds takes 2.
constexpr float ClipSpeed = 0.95f;

}  // namespace

void AnimationPair::Describe(Fields& fields) {
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("Animation", Animation);
}

void AnimationAfterInteractState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("IsGoalEvent", IsGoalEvent);
    fields("AfterInteractAnim", AfterInteractAnim);
    fields("_animationPairs", _animationPairs);
    fields("_cameraShakeTime", _cameraShakeTime);
    fields("_reinitializeOnEnter", _reinitializeOnEnter);
}

void AnimationAfterInteractState::Enter() {
    if (IsGoalEvent) {
        _signalBus->Fire(GoalEventSignal{.String = _goalTarget->GetGoalTag(), .GoalTarget = _goalTarget.Get()});
    }
    // The closing clip is the state's whole show; a notification must not restart it.
    AppearanceSettings.UseAnimationForJumping = false;
    BaseState::Enter();
    if (_cameraShakeTime > 0) {
        _signalBus->Fire(CameraShakedSignal{_cameraShakeTime});
    }
    if (FigurePlayer* animator = GetAnimator()) {
        if (_reinitializeOnEnter) {
            // Comes before the play, so the reset cannot wipe the clip about to start.
            animator->Reset();
        }
        PlayAfterInteract(*animator);
    }
    for (const AnimationPair& pair : _animationPairs) {
        if (pair.SkeletalAnimation != nullptr) {
            pair.SkeletalAnimation->Play(pair.Animation)->TimeScale = ClipSpeed;
        }
    }
}

void AnimationAfterInteractState::PlayAfterInteract(FigurePlayer& animator) {
    const TrackHandle entry = animator.Play(AfterInteractAnim);
    entry->TimeScale = ClipSpeed;
    // Hooked to this one entry, not to the figure: the replay after completion gets no handler and
    // so does not step the object a second time.
    entry->OnComplete.Add(this, [this, &animator] { OnAfterInteractComplete(animator); });
}

void AnimationAfterInteractState::OnAfterInteractComplete(FigurePlayer& animator) {
    // The step comes first, so the replay below has the last word if the next state also plays
    // something on this figure.
    _stateController->NextState();
    // The object keeps the closing pose; left, it no longer advances.
    animator.Play(AfterInteractAnim)->TimeScale = ClipSpeed;
}

const ComponentType<AnimationAfterInteractState> animationAfterInteractStateType;

}  // namespace Game
