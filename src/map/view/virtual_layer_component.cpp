/*
 * Resets the object's depth from `_layer` on every late update and leaves X and Y as they are.
 */
#include "map/view/virtual_layer_component.h"

#include <cmath>
#include <limits>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void VirtualLayerComponent::Describe(Fields& fields) {
    fields("Layer", _layer);
}

void VirtualLayerComponent::OnLateUpdate() {
    const float target = static_cast<float>(_layer) * -LayerSize;
    const Vector3 position = Object().GetPosition();
    // The threshold is the smallest positive float, so practically any drift is corrected, while
    // an unchanged depth is not written again.
    if (std::abs(position.Z - target) > std::numeric_limits<float>::denorm_min()) {
        Object().SetPosition({position.X, position.Y, target});
    }
}

const ComponentType<VirtualLayerComponent> virtualLayerComponentType;

}  // namespace Game
