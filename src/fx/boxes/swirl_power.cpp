/*
 * Builds the two-step twist sequence that both swirls start, and returns it so that they can kill
 * or complete it.
 */
#include "fx/boxes/swirl_power.h"

#include "engine/graphics/material.h"
#include "engine/tween/tweens.h"
#include "fx/boxes/fx_swirl_image_effect.h"

namespace Game {

TweenSequence SwirlPower::WindUp(const Owner* swirl, Material& material, float time, std::function<void()> onEnd) {
    // The setter keeps a pointer, so the material must outlive the sequence.
    Material* twisted = &material;
    const auto set = [twisted](float power) { twisted->SetFloat(Property, power); };
    // Starting from the current power avoids a jump: a first run climbs from 0.2 to 0.3, and one
    // after Disable from 0 to 0.3.
    const float from = material.GetFloat(Property);
    const TweenSequence sequence =
        Tweens::Sequence(swirl)
            .Append(Tweens::Value<float>(swirl, from, FXSwirlImageEffect::PeakPower, time, set))
            .Append(Tweens::Value<float>(swirl, FXSwirlImageEffect::PeakPower, 0, FXSwirlImageEffect::UnwindTime, set));
    sequence.OnComplete(std::move(onEnd));
    return sequence;
}

}  // namespace Game
