/*
 * Makes a sprite appear on entry by tweening its alpha, its scale or both. Enter first puts the
 * sprite back to transparent and to StartScaleSize, so a repeated entry starts afresh, and then
 * _startActionType picks the tweens.
 */
#include "interactables/kinds/sequences/fade_in_base_state.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void FadeInBaseState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("Time", Time);
    fields("Delay", Delay);
    fields("StartScaleSize", StartScaleSize);
    fields("EndScaleSize", EndScaleSize);
    fields("_spriteRenderer", _spriteRenderer);
    fields("_startActionType", _startActionType);
}

void FadeInBaseState::Enter() {
    Object().SetActive(true);
    SpriteRenderer* sprite = _spriteRenderer != nullptr
                                 ? _spriteRenderer
                                 : Object().GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    // The object has been activated by now, even when there is no sprite to animate.
    if (sprite == nullptr) {
        return;
    }
    SceneObject* body = &sprite->Object();
    body->SetLocalScale(StartScaleSize);
    sprite->SetAlpha(0);
    switch (_startActionType) {
        case FadeInBaseStateStartActionVariants::Fade:
            Tweens::Fade(this, sprite, 1, Time).SetDelay(Delay);
            break;
        case FadeInBaseStateStartActionVariants::Scale:
            // Growth alone never raises the alpha, so the sprite is made opaque here and shows at
            // its start size during the delay.
            sprite->SetAlpha(1);
            Tweens::Scale(this, body, EndScaleSize, Time).SetDelay(Delay);
            break;
        case FadeInBaseStateStartActionVariants::All:
            // The delay applies once. With Delay 0.5 and Time 1 the fade runs from 0.5 to 1.5
            // seconds and the growth until 2.5.
            Tweens::Sequence(this)
                .AppendInterval(Delay)
                .Append(Tweens::Fade(this, sprite, 1, Time))
                .Append(Tweens::Scale(this, body, EndScaleSize, Time));
            break;
    }
}

const ComponentType<FadeInBaseState> fadeInBaseStateType;

}  // namespace Game
