/*
 * Shows a sprite at a point and drives its material's twist through SwirlPower::WindUp. Enable
 * starts the sequence, whose end calls Disable; Disable may also be called earlier to cut the
 * twist short.
 */
#include "fx/boxes/fx_swirl_effect.h"

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/boxes/fx_swirl_image_effect.h"
#include "fx/boxes/swirl_power.h"

namespace Game {

void FXSwirlEffect::Construct() {
    _spriteRenderer = &Object().RequireComponent<SpriteRenderer>();
    SetPower(FXSwirlImageEffect::RestPower);
}

void FXSwirlEffect::Enable(Vector3 position, float time) {
    Object().SetPosition(position);
    Object().SetActive(true);
    // Two sequences would write the same property, so the earlier one has to go first.
    _sequence.Kill();
    _sequence = SwirlPower::WindUp(this, _spriteRenderer->Material, time, [this] { Disable(); });
}

void FXSwirlEffect::Disable() {
    Object().SetActive(false);
    SetPower(0);
    // Skipping the callbacks keeps the sequence's end from calling Disable again.
    _sequence.Complete(TweenCallbacks::Skip);
}

void FXSwirlEffect::SetPower(float power) {
    _spriteRenderer->Material.SetFloat(SwirlPower::Property, power);
}

float FXSwirlEffect::GetPower() const {
    return _spriteRenderer->Material.GetFloat(SwirlPower::Property);
}

const ComponentType<FXSwirlEffect> fxSwirlEffectType;

}  // namespace Game
