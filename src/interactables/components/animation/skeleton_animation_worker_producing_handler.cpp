/*
 * Polls the state each frame and acts on the frame where work begins or ends. _state remembers the
 * last phase applied, so the rewind happens once per start of work and not on every frame.
 */
#include "interactables/components/animation/skeleton_animation_worker_producing_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "interactables/framework/base_state.h"

namespace Game {

namespace {

constexpr float WorkingSpeed = 2;

}  // namespace

void SkeletonAnimationWorkerProducingHandler::Describe(Fields& fields) {
    fields("SkeletalAnimation", SkeletalAnimation);
}

void SkeletonAnimationWorkerProducingHandler::Construct() {
    _baseState = Object().GetComponent<BaseState>();
    if (SkeletalAnimation == nullptr) {
        SkeletalAnimation = Object().GetComponent<FigurePlayer>();
    }
}

// Freezes the clip to match _state, which begins as Stop; otherwise it could run before any work.
void SkeletonAnimationWorkerProducingHandler::OnStart() {
    if (const TrackHandle entry = SkeletalAnimation != nullptr ? SkeletalAnimation->GetCurrent() : nullptr) {
        entry->TimeScale = 0;
    }
}

void SkeletonAnimationWorkerProducingHandler::OnUpdate() {
    const TrackHandle entry = SkeletalAnimation != nullptr ? SkeletalAnimation->GetCurrent() : nullptr;
    // Leaving before _state changes means that a start of work seen without an entry is not lost:
    // it is applied on a later frame if the work still goes on.
    if (_baseState == nullptr || !entry) {
        return;
    }
    const bool isWorking = _baseState->IsInteractaion();
    if (isWorking && _state == EState::Stop) {
        _state = EState::Start;
        entry->TimeScale = WorkingSpeed;
        entry->SetTime(SkeletonEntry::Rewound);
    } else if (!isWorking && _state == EState::Start) {
        _state = EState::Stop;
        entry->TimeScale = 0;
    }
}

const ComponentType<SkeletonAnimationWorkerProducingHandler> skeletonAnimationWorkerProducingHandlerType;

}  // namespace Game
