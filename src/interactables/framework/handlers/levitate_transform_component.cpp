/*
 * Runs two endless tweens on one object, a vertical float and a rotation swing. Both start in
 * OnCreate with timing drawn at random, once for each object, and every later loop repeats that
 * draw. The handles are kept because the pause handler and OnDestroy act on the running sequences.
 */
#include "interactables/framework/handlers/levitate_transform_component.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

/// How high the float lifts the object.
constexpr float FloatHeight = 0.2f;

}  // namespace

void LevitateTransformComponent::Describe(Fields& fields) {
    fields("MinShakeDelay", MinShakeDelay);
    fields("MaxShakeDelay", MaxShakeDelay);
    fields("MaxFloatDuration", MaxFloatDuration);
    fields("MinFloatDuration", MinFloatDuration);
    fields("ShakeForce", ShakeForce);
    fields("ShakeSpeed", ShakeSpeed);
}

void LevitateTransformComponent::Construct() {
    _signalBus->Subscribe(this, &LevitateTransformComponent::OnGamePauseChanged);
}

void LevitateTransformComponent::OnCreate() {
    StartFloat();
    StartShake();
}

// The drawn duration covers one leg, so 3.5 seconds gives a full cycle of 7 seconds.
void LevitateTransformComponent::StartFloat() {
    const float duration = Random::Range(MinFloatDuration, MaxFloatDuration);
    const float height = Object().GetPosition().Y;
    _floatSequence = Tweens::Sequence(this)
                         .Append(Tweens::LocalMoveY(this, &Object(), height + FloatHeight, duration))
                         .Append(Tweens::LocalMoveY(this, &Object(), height, duration))
                         .SetLoops(Tween::Forever);
}

void LevitateTransformComponent::StartShake() {
    const float delay = Random::Range(MinShakeDelay, MaxShakeDelay);
    const float chance = Random::Value();
    // Half of the objects wait and swing fully; the others swing at once, and less.
    const bool isWaiting = chance > 0.5f;
    // With a ShakeForce of 10, a chance of 0.4 swings 4 degrees to each side without a wait, while
    // a chance of 0.8 waits first and swings the full 10.
    const float swing = (isWaiting ? 1 : chance) * ShakeForce;
    TweenSequence sequence = Tweens::Sequence(this);
    if (isWaiting) {
        sequence = sequence.AppendInterval(delay);
    }
    // The middle leg crosses twice the angle and so gets twice the time: 6, 12 and 6 seconds by
    // default. The wait belongs to the sequence, so it comes back as the sequence loops.
    _shakeSequence = sequence.Append(Tweens::Rotate(this, &Object(), swing, ShakeSpeed))
                         .Append(Tweens::Rotate(this, &Object(), -swing, 2 * ShakeSpeed))
                         .Append(Tweens::Rotate(this, &Object(), 0, ShakeSpeed))
                         .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

void LevitateTransformComponent::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    _floatSequence.SetPaused(signal.Flag);
    _shakeSequence.Play();
}

// Both sequences loop forever and have no end of their own, so they must be killed with the object
// that they move.
void LevitateTransformComponent::OnDestroy() {
    _floatSequence.Kill();
    _shakeSequence.Kill();
    _signalBus->UnsubscribeAll(this);
}

const ComponentType<LevitateTransformComponent> levitateTransformComponentType;

}  // namespace Game
