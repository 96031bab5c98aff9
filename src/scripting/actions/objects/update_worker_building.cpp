/*
 * Reports the target's interaction as finished through its state controller, if it has one.
 */
#include "scripting/actions/objects/update_worker_building.h"

#include "engine/data/fields.h"
#include "interactables/framework/state_controller.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<UpdateWorkerBuilding> updateWorkerBuildingType;

}  // namespace

void UpdateWorkerBuilding::Describe(Fields& fields) {
    fields("Target", Target);
}

void UpdateWorkerBuilding::OnEnter() {
    // Called first, so this action has reported its end before OnInteractionFinished runs, and it
    // finishes even when no controller is found.
    Finish();
    if (StateController* controller = FindStateController(Target.Get(Variables()))) {
        controller->OnInteractionFinished(1);
    }
}

}  // namespace Game
