/*
 * Holds a sprite at alpha 0 from construction and raises it to 1 through a delayed tween when the
 * step plays. The sequence is kept in a field so that a replay or StopEffect can end it.
 */
#include "fx/decorations/fade_in_effect.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void FadeInEffect::Describe(Fields& fields) {
    GoalEffectMapEntity::Describe(fields);
    fields("Time", Time);
    fields("Delay", Delay);
    fields("HideOnEnd", HideOnEnd);
}

void FadeInEffect::Construct() {
    GoalEffectMapEntity::Construct();
    _spriteRenderer = &Object().RequireComponentInChildren<SpriteRenderer>();
    _spriteRenderer->SetAlpha(0);
}

void FadeInEffect::PlayEffect() {
    // Ends the earlier run first, or two fades would write the same alpha.
    _sequence.Kill();
    _sequence = Tweens::Sequence(this).AppendInterval(Delay).Append(Tweens::Fade(this, _spriteRenderer, 1, Time));
}

void FadeInEffect::StopEffect() {
    // Without `HideOnEnd` a running fade goes on to full alpha.
    if (HideOnEnd) {
        _sequence.Kill();
        _spriteRenderer->SetAlpha(0);
    }
}

const ComponentType<FadeInEffect> fadeInEffectType;

}  // namespace Game
