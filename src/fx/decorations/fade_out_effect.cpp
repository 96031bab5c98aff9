/*
 * Starts a sprite at alpha 1 and fades it to 0 when the step plays. The sequence is not stored and
 * StopEffect is not overridden here, so this class has no handle to cut the fade short.
 */
#include "fx/decorations/fade_out_effect.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void FadeOutEffect::Describe(Fields& fields) {
    GoalEffectMapEntity::Describe(fields);
    fields("Time", Time);
    fields("Delay", Delay);
}

void FadeOutEffect::Construct() {
    GoalEffectMapEntity::Construct();
    _spriteRenderer = &Object().RequireComponent<SpriteRenderer>();
    _spriteRenderer->SetAlpha(1);
}

void FadeOutEffect::PlayEffect() {
    // With a `Delay` of 0.5 and a `Time` of 1, the sprite is gone 1.5 seconds after the step.
    Tweens::Sequence(this).AppendInterval(Delay).Append(Tweens::Fade(this, _spriteRenderer, 0, Time));
}

const ComponentType<FadeOutEffect> fadeOutEffectType;

}  // namespace Game
