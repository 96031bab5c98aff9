/*
 * Describes the wobble's power as data and builds the looping tween from it.
 */
#include "interactables/kinds/taps/shaking_settings.h"

#include "engine/data/fields.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float WobblePause = 1.5f;
constexpr float FirstSwing = 0.05f;
constexpr float Swing = 0.1f;

}  // namespace

void ShakingSettings::Describe(Fields& fields) {
    fields("Power", Power);
}

// One round lasts 2.2 seconds: a pause of 1.5, 0.05 out to one side, three pairs of 0.1 swings
// across and back, and 0.05 to return to 0. Ending at 0 lets the next round start from rest
// without a jump.
TweenSequence Wobble(const Owner* owner, SceneObject& object, float power) {
    TweenSequence sequence = Tweens::Sequence(owner);
    if (power <= 0) {
        return sequence;
    }
    sequence.AppendInterval(WobblePause).Append(Tweens::Rotate(owner, &object, power, FirstSwing));
    for (int swing = 0; swing < 3; ++swing) {
        sequence.Append(Tweens::Rotate(owner, &object, -power, Swing))
            .Append(Tweens::Rotate(owner, &object, power, Swing));
    }
    sequence.Append(Tweens::Rotate(owner, &object, 0, FirstSwing));
    sequence.SetLoops(-1);
    return sequence;
}

}  // namespace Game
