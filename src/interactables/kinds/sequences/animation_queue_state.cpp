/*
 * Hands a figure its whole list of clips on entry, the first played and the rest queued behind it.
 * ToNextState, when asked for, listens on the figure itself.
 */
#include "interactables/kinds/sequences/animation_queue_state.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"

namespace Game {

void AnimationQueueState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("Animations", Animations);
    fields("LoopLatest", LoopLatest);
    fields("ToNextStateAfterAnim", ToNextStateAfterAnim);
    fields("QueueDelay", QueueDelay);
}

void AnimationQueueState::Enter() {
    BaseState::Enter();
    if (SkeletalAnimation == nullptr || Animations.empty()) {
        return;
    }
    const size_t last = Animations.size() - 1;
    // A single clip is also the last, so it may loop. With three, indices 0 and 1 play once and
    // only 2 may loop.
    SkeletalAnimation->Play(Animations[0], last == 0 && LoopLatest);
    for (size_t index = 1; index <= last; ++index) {
        SkeletalAnimation->Queue(Animations[index], index == last && LoopLatest, QueueDelay);
    }
    if (ToNextStateAfterAnim) {
        SkeletalAnimation->OnComplete.Add(this, &AnimationQueueState::ToNextState);
    }
}

void AnimationQueueState::ToNextState() {
    // Unhooked before the step, since later clips complete on the same figure and would move the
    // object again.
    SkeletalAnimation->OnComplete.Remove(this, &AnimationQueueState::ToNextState);
    _stateController->NextState();
}

const ComponentType<AnimationQueueState> animationQueueStateType;

}  // namespace Game
