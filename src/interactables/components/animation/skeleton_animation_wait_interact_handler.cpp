/*
 * Swaps two figures by polling the state each frame: one is active while the state waits, the
 * other while it is worked on. OnUpdate compares IsInteractaion with _state and switches on a
 * difference. Notify borrows the working figure for one pass without changing _state, and
 * _notifyProcess keeps OnUpdate's switches off the figures until that pass completes.
 * OnNotifyComplete then shows whichever figure _state has come to ask for.
 */
#include "interactables/components/animation/skeleton_animation_wait_interact_handler.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "interactables/framework/base_state.h"

namespace Game {

void SkeletonAnimationWaitInteractHandler::Describe(Fields& fields) {
    fields("_waitingAnimation", _waitingAnimation);
    fields("_interactionAnimation", _interactionAnimation);
    fields("_allowNotifyJump", _allowNotifyJump);
}

void SkeletonAnimationWaitInteractHandler::Construct() {
    _baseState = Object().GetComponent<BaseState>();
}

void SkeletonAnimationWaitInteractHandler::OnStart() {
    // The scene may hold both figures active, so the working one is put away first; this agrees
    // with _state, which begins as Waiting.
    StopAnimation(_interactionAnimation);
    StartAnimation(_waitingAnimation);
}

void SkeletonAnimationWaitInteractHandler::OnUpdate() {
    if (_baseState == nullptr) {
        return;
    }
    const bool isWorking = _baseState->IsInteractaion();
    if (isWorking && _state == EState::Waiting) {
        ToInteractionState();
    } else if (!isWorking && _state == EState::Interaction) {
        ToWaitingState();
    }
}

void SkeletonAnimationWaitInteractHandler::ToInteractionState() {
    _state = EState::Interaction;
    // During a notice only _state is recorded. If work begins halfway through the notice, the
    // working figure plays on and OnNotifyComplete restarts it as the figure for Interaction.
    if (!_notifyProcess) {
        StopAnimation(_waitingAnimation);
        StartAnimation(_interactionAnimation);
    }
}

void SkeletonAnimationWaitInteractHandler::ToWaitingState() {
    _state = EState::Waiting;
    if (!_notifyProcess) {
        StopAnimation(_interactionAnimation);
        StartAnimation(_waitingAnimation);
    }
}

void SkeletonAnimationWaitInteractHandler::StopAnimation(FigurePlayer* animation) {
    if (animation == nullptr) {
        Log::TraceError(GameLogTag::Behaviour, "SkeletonAnimationWaitInteractHandler: Can't stop empty animation!");
        return;
    }
    animation->Object().SetActive(false);
    animation->Reset();
}

void SkeletonAnimationWaitInteractHandler::StartAnimation(FigurePlayer* animation, std::function<void()> onComplete) {
    if (animation == nullptr) {
        Log::TraceError(GameLogTag::Behaviour, "SkeletonAnimationWaitInteractHandler: Can't start empty animation!");
        return;
    }
    animation->Object().SetActive(true);
    // A figure without a current entry is still shown, but gets no callback and no speed.
    const TrackHandle entry = animation->GetCurrent();
    if (!entry) {
        return;
    }
    if (!entry->Loop && onComplete) {
        entry->OnComplete.Add(this, std::move(onComplete));
    }
    // The entry runs at the pace that the figure is set to; the figure's own scale multiplies it.
    entry->TimeScale = animation->TimeScale;
}

void SkeletonAnimationWaitInteractHandler::Notify() {
    // A working state already shows the figure that a notice would play.
    if (_state != EState::Waiting) {
        return;
    }
    _notifyProcess = true;
    StopAnimation(_waitingAnimation);
    StartAnimation(_interactionAnimation, [this] { OnNotifyComplete(); });
}

void SkeletonAnimationWaitInteractHandler::OnNotifyComplete() {
    StopAnimation(_interactionAnimation);
    StartAnimation(GetAnimation(_state));
    _notifyProcess = false;
}

FigurePlayer* SkeletonAnimationWaitInteractHandler::GetAnimation(EState state) const {
    return state == EState::Interaction ? _interactionAnimation : _waitingAnimation;
}

// Works on the entry directly and leaves activation and _state alone, so a jump does not make a
// hidden figure appear.
void SkeletonAnimationWaitInteractHandler::Jump() {
    const TrackHandle entry = _interactionAnimation != nullptr ? _interactionAnimation->GetCurrent() : nullptr;
    if (!entry) {
        return;
    }
    // A stroke must end by itself, so a looping clip is turned into a single pass; the change
    // stays on the entry.
    if (entry->Loop) {
        Log::TraceWarning(GameLogTag::Behaviour,
                          "SkeletonAnimationWaitInteractHandler: Interact animation Loop MUST be FALSE");
        entry->Loop = false;
    }
    entry->SetTime(SkeletonEntry::Rewound);
    entry->TimeScale = _interactionAnimation->TimeScale;
}

const ComponentType<SkeletonAnimationWaitInteractHandler> skeletonAnimationWaitInteractHandlerType;

}  // namespace Game
