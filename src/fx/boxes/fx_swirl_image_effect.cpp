/*
 * Runs the twist on a UI image's material, with the peak, rest and unwind figures that the sprite
 * version and SwirlPower share. A run ends in Disable, which hides the image and clears the twist.
 */
#include "fx/boxes/fx_swirl_image_effect.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "fx/boxes/swirl_power.h"

namespace Game {

void FXSwirlImageEffect::Construct() {
    _image = &Object().RequireComponent<Image>();
    SetPower(RestPower);
}

void FXSwirlImageEffect::Enable(Vector3 position, float time) {
    Object().SetPosition(position);
    Object().SetActive(true);
    // An earlier run is killed before WindUp reads the current power as its start.
    _sequence.Kill();
    _sequence = SwirlPower::WindUp(this, _image->Material, time, [this] { Disable(); });
}

void FXSwirlImageEffect::Disable() {
    Object().SetActive(false);
    SetPower(0);
    _sequence.Complete(TweenCallbacks::Skip);
}

void FXSwirlImageEffect::SetPower(float power) {
    _image->Material.SetFloat(SwirlPower::Property, power);
}

float FXSwirlImageEffect::GetPower() const {
    return _image->Material.GetFloat(SwirlPower::Property);
}

const ComponentType<FXSwirlImageEffect> fxSwirlImageEffectType;

}  // namespace Game
