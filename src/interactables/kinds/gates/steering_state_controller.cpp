/*
 * Reads one flag from data and hands it to the inherited NextStateSinking on each advance, which
 * does the step itself.
 */
#include "interactables/kinds/gates/steering_state_controller.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Game {

void SteeringStateController::Describe(Fields& fields) {
    ButtonGate::Describe(fields);
    fields("LastStateOnDownLayer", LastStateOnDownLayer);
}

void SteeringStateController::NextState() {
    NextStateSinking(LastStateOnDownLayer);
}

const ComponentType<SteeringStateController> steeringStateControllerType;

}  // namespace Game
