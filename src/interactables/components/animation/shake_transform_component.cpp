/*
 * Builds one endless tween sequence at creation, chosen by the movement type, and leaves the
 * motion to it. The fields are read only then, so later changes to them do not alter a running
 * motion.
 */
#include "interactables/components/animation/shake_transform_component.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void ShakeTransformComponent::Describe(Fields& fields) {
    fields("_movementType", _movementType);
    fields("_shakeForce", _shakeForce);
    fields("_length", _length);
}

void ShakeTransformComponent::OnCreate() {
    SceneObject* object = &Object();
    switch (_movementType) {
        // The rests add up to `_length` and the jolt comes on top: with 3, a cycle is 1.2 + 0.5 +
        // 1.8 = 3.5 s. The jolt's size is JoltDegrees; `_shakeForce` plays no part.
        case ShakeComponentType::Shake:
            Tweens::Sequence(this)
                .AppendInterval(0.4f * _length)
                .Append(Tweens::PunchRotation(this, object, JoltDegrees, JoltTime, 10, 1))
                .AppendInterval(0.6f * _length)
                .SetLoops(-1);
            return;
        // With a force of 5 it turns to -5 degrees in one second and to -1 in the next; `_length`
        // is not used.
        case ShakeComponentType::Rotate:
            // It rocks back to just short of upright, so that it never stands quite still.
            Tweens::Sequence(this)
                .Append(Tweens::Rotate(this, object, -_shakeForce, RockTime))
                .Append(Tweens::Rotate(this, object, -1, RockTime))
                .SetLoops(-1);
            return;
    }
    // Both known types return above, so only a value outside the enum gets here.
    throw std::out_of_range("ShakeTransformComponent: unknown movement type");
}

const ComponentType<ShakeTransformComponent> shakeTransformComponentType;

}  // namespace Game
