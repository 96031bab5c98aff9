/*
 * Shows and hides a sprite by its alpha alone: Construct finds the renderer and makes it
 * invisible, PlayEffect makes it opaque, and StopEffect hides it again when HideOnEnd is set.
 */
#include "fx/decorations/simple_sprite_effect.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void SimpleSpriteEffect::Describe(Fields& fields) {
    GoalEffectMapEntity::Describe(fields);
    fields("HideOnEnd", HideOnEnd);
}

void SimpleSpriteEffect::Construct() {
    GoalEffectMapEntity::Construct();
    _spriteRenderer = &Object().RequireComponent<SpriteRenderer>();
    _spriteRenderer->SetAlpha(0);
}

void SimpleSpriteEffect::PlayEffect() {
    _spriteRenderer->SetAlpha(1);
}

void SimpleSpriteEffect::StopEffect() {
    if (HideOnEnd) {
        // Tweens on the renderer are killed first, or a running fade could overwrite the zero.
        Tweens::Kill(_spriteRenderer);
        _spriteRenderer->SetAlpha(0);
    }
}

const ComponentType<SimpleSpriteEffect> simpleSpriteEffectType;

}  // namespace Game
