/*
 * Flips the object's own X scale at creation if the target's local X scale is negative: with a
 * target at -1, an own scale of 2 becomes -2. Without a target, or with one at zero or above,
 * nothing changes.
 */
#include "interactables/components/reverse_transform_component.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void ReverseTransformComponent::Describe(Fields& fields) {
    fields("TargetTransform", TargetTransform);
}

void ReverseTransformComponent::OnCreate() {
    if (TargetTransform == nullptr || TargetTransform->GetLocalScale().X >= 0) {
        return;
    }
    Vector3 scale = Object().GetLocalScale();
    scale.X = -scale.X;
    Object().SetLocalScale(scale);
}

const ComponentType<ReverseTransformComponent> reverseTransformComponentType;

}  // namespace Game
