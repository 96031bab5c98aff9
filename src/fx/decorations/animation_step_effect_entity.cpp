/*
 * Keeps a figure's object inactive from construction until its step plays, then activates it and
 * runs the clip once without looping. StopEffect deactivates the object again, so a later
 * PlayEffect can show it anew. The figure is used without a null check, so it must be set before
 * Construct runs.
 */
#include "fx/decorations/animation_step_effect_entity.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void AnimationStepEffectEntity::Describe(Fields& fields) {
    GoalEffectMapEntity::Describe(fields);
    fields("_skeletonAnimation", _skeletonAnimation);
    fields("_effectAnim", _effectAnim);
}

void AnimationStepEffectEntity::Construct() {
    GoalEffectMapEntity::Construct();
    _skeletonAnimation->Object().SetActive(false);
}

void AnimationStepEffectEntity::PlayEffect() {
    _skeletonAnimation->Object().SetActive(true);
    _skeletonAnimation->Play(_effectAnim, false, 0);
}

void AnimationStepEffectEntity::StopEffect() {
    _skeletonAnimation->Object().SetActive(false);
}

const ComponentType<AnimationStepEffectEntity> animationStepEffectEntityType;

}  // namespace Game
