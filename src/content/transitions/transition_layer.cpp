/*
 * Ties the layer's three object references to the names under which its data gives them, and
 * registers the component.
 */
#include "content/transitions/transition_layer.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"

namespace Game {

void TransitionLayer::Describe(Fields& fields) {
    fields("Cover", Cover);
    fields("Circle", Circle);
    fields("Card", Card);
}

const ComponentType<TransitionLayer> transitionLayerType;

}  // namespace Game
