/*
 * Plays one clip on a figure in two ways: once per step, followed by a return to the clip that ran
 * before, or as an endless loop after a signal. Construct subscribes to that signal, and its
 * handler sets `_isLoop`, which PlayEffect checks first, so later steps cannot break the loop.
 * Without a figure both paths do nothing.
 */
#include "fx/decorations/animation_effect_map_entity.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void AnimationEffectMapEntity::Describe(Fields& fields) {
    GoalEffectMapEntity::Describe(fields);
    fields("_skeletonAnimation", _skeletonAnimation);
    fields("_effectAnim", _effectAnim);
}

void AnimationEffectMapEntity::Construct() {
    GoalEffectMapEntity::Construct();
    _signalBus->Subscribe(this, &AnimationEffectMapEntity::OnAnimationLoop);
}

void AnimationEffectMapEntity::PlayEffect() {
    if (_isLoop || _skeletonAnimation == nullptr) {
        return;
    }
    // Read before Play replaces the clip, since this name is what gets queued to loop afterwards.
    // An empty name means there is nothing to return to.
    const std::string before = _skeletonAnimation->GetClipName();
    _skeletonAnimation->Play(_effectAnim, false, 0);
    if (!before.empty()) {
        _skeletonAnimation->Queue(before, true, 0, 0);
    }
}

void AnimationEffectMapEntity::OnAnimationLoop(const AnimationLoopSignal& /*signal*/) {
    if (_skeletonAnimation == nullptr) {
        return;
    }
    TrackHandle entry = _skeletonAnimation->Play(_effectAnim, true, 0);
    SkeletonEntry::JumpToRandomTime(*entry);
    _isLoop = true;
}

const ComponentType<AnimationEffectMapEntity> animationEffectMapEntityType;

}  // namespace Game
