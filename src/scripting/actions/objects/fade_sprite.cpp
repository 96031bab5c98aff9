/*
 * Notes the sprite's starting opacity and the duration on entry, then blends towards Fade on each
 * update. Once the time is used up it sets exactly Fade, drops the renderer and finishes.
 */
#include "scripting/actions/objects/fade_sprite.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

const GraphActionType<FadeSprite> fadeSpriteType;

}  // namespace

void FadeSprite::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
    fields("Fade", Fade);
    fields("Time", Time);
}

void FadeSprite::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    _renderer = target ? target->GetComponent<SpriteRenderer>() : nullptr;
    // OnUpdate uses the renderer unchecked, so a target without one has to end here.
    if (!_renderer) {
        Finish();
        return;
    }
    _start = _renderer->GetColor().A;
    _left = Time.Get(Variables());
}

void FadeSprite::OnUpdate() {
    const float fade = Fade.Get(Variables());
    const float seconds = Time.Get(Variables());
    Color color = _renderer->GetColor();
    if (_left > 0) {
        // The start value's share shrinks with the time left: going from 1 to 0 over 2 seconds,
        // 0.5 seconds left gives 0.25.
        color.A = fade + std::clamp(_left / seconds, 0.0f, 1.0f) * (_start - fade);
        _renderer->SetColor(color);
        _left -= Time::Delta();
        return;
    }
    color.A = fade;
    _renderer->SetColor(color);
    _renderer = nullptr;
    Finish();
}

}  // namespace Game
