/*
 * Runs a building whose state index is its level. Initialization settles `MaximumState`, marks the
 * levels that may be worked, registers the building and then hides the objects of the states that
 * are not current. A finished interaction or the upgrade booster moves it one state on. The level
 * tests compare the current index with `MaximumState`, so they hold only once that has been
 * clamped, while the production queries look at the current state and fall back to a neutral
 * answer when it is no timed producer.
 */
#include "interactables/kinds/production/resource_building.h"

#include <limits>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/production/resource_provider_state.h"
#include "map/buildings/i_building_manager.h"

namespace Game {

namespace {

const ResourceProviderState* AsProducer(const IState* state) {
    return dynamic_cast<const ResourceProviderState*>(state);
}

}  // namespace

void ResourceBuilding::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("MaximumState", MaximumState);
}

void ResourceBuilding::Initialize() {
    UpdateState();
    StateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    for (IState* state : GetStates()) {
        if (state != GetCurrentState()) {
            state->GetSceneObject()->SetActive(false);
        }
    }
}

void ResourceBuilding::ClampMaximumState() {
    const int count = GetStatesCount();
    // With 4 states, 0 and values from 4 up become 3, while 2 stays 2.
    if (MaximumState == 0 || MaximumState >= count) {
        MaximumState = count - 1;
    }
}

void ResourceBuilding::UpdateState() {
    ClampMaximumState();
    const std::vector<IState*>& states = GetStates();
    for (int index = 0; index < static_cast<int>(states.size()); ++index) {
        if (BaseState* state = states[index]->GetCapabilities().Base) {
            // The top level itself gets false: with `MaximumState` 2, states 0 and 1 can be
            // worked, and 2 and those after it cannot.
            state->SetInteractable(index < MaximumState);
        }
    }
}

float ResourceBuilding::GetLastTime() const {
    const ResourceProviderState* producer = AsProducer(GetCurrentState());
    return producer != nullptr ? producer->GetLastTime() : std::numeric_limits<float>::max();
}

ResourceStacks ResourceBuilding::GetGiveResources() const {
    const ResourceProviderState* producer = AsProducer(GetCurrentState());
    return producer != nullptr ? producer->GetProvidedResources() : ResourceStacks{};
}

bool ResourceBuilding::IsLastState() const {
    return GetCurrentStateIndex() == MaximumState;
}

bool ResourceBuilding::IsInteractable() const {
    return StateController::IsInteractable() && GetCurrentStateIndex() < MaximumState;
}

bool ResourceBuilding::IsAvailableBonus() const {
    return StateController::IsAvailableBonus() && IsInteractable();
}

void ResourceBuilding::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
}

void ResourceBuilding::AppliedBooster(const BoosterSceneSettings& settings) {
    // `OnInteractionFinished` has no check for the top level, so this test is what keeps the
    // booster from asking for a state past `MaximumState`.
    if (settings.BoosterType == BoosterType::UpgradeBuildings && !IsLastState()) {
        OnInteractionFinished(1);
    }
    StateController::AppliedBooster(settings);
}

const ComponentType<ResourceBuilding> resourceBuildingType;

}  // namespace Game
