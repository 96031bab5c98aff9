/*
 * Ties the levels of a building to its states: setup fixes the top level, registers the building
 * and switches off the objects of the states that are not current. From then on a finished
 * interaction below the top moves it to the next state. Its give is read from the current state,
 * so it follows both the level and the workers counted there.
 */
#include "interactables/kinds/droppable/droppable_producing_building.h"

#include <limits>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/kinds/droppable/droppable_producing_provider_state.h"
#include "map/buildings/i_building_manager.h"

namespace Game {

void DroppableProducingBuilding::Describe(Fields& fields) {
    DroppableStateController::Describe(fields);
    fields("MaximumState", MaximumState);
}

void DroppableProducingBuilding::Initialize() {
    // Comes first so that `IsLastState` already compares with the settled top level during the
    // base setup.
    UpdateState();
    DroppableStateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    for (IState* state : GetStates()) {
        if (state != GetCurrentState()) {
            state->GetSceneObject()->SetActive(false);
        }
    }
}

void DroppableProducingBuilding::UpdateState() {
    const int count = GetStatesCount();
    // With 4 states, 0 and 7 both become 3, while 2 stays.
    if (MaximumState == 0 || MaximumState >= count) {
        MaximumState = count - 1;
    }
}

void DroppableProducingBuilding::OnInteractionFinished(int multiplier) {
    // The base finishes on the old level before the switch; paths are recalculated after it, for
    // the new state.
    DroppableStateController::OnInteractionFinished(multiplier);
    if (!IsLastState()) {
        NextState();
        GetAviabilityHandler().RecalculatePathAviability();
    }
}

float DroppableProducingBuilding::GetLastTime() const {
    return std::numeric_limits<float>::max();
}

ResourceStacks DroppableProducingBuilding::GetGiveResources() const {
    const auto* producer = dynamic_cast<const DroppableProducingProviderState*>(GetCurrentState());
    return producer != nullptr ? producer->GetGiveResources() : ResourceStacks{};
}

const ComponentType<DroppableProducingBuilding> droppableProducingBuildingType;

}  // namespace Game
