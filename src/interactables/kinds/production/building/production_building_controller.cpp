/*
 * Drives a building round a four-phase cycle by keeping an enum phase in step with the base
 * controller's current state. Tick starts a cycle from delivered stock, the two finish signals
 * carry it through production and finish, and OnInteractionFinished either starts a cycle or
 * closes it. MoveOn sets the phase and steps one state forward, so the states have to be listed in
 * the same order as the phases.
 */
#include "interactables/kinds/production/building/production_building_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/state.h"
#include "map/buildings/i_building_manager.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

void ProductionBuildingController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("ProductionBuildingType", ProductionBuildingType);
}

void ProductionBuildingController::Initialize() {
    StateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    _productionBuildingState = EProductionBuildingState::WaitingResource;
    GetSignalBus().Subscribe(this, &ProductionBuildingController::OnProductionFinished);
    GetSignalBus().Subscribe(this, &ProductionBuildingController::OnPostProductionFinished);
}

void ProductionBuildingController::CollectResource(const ResourceStacks& stacks) {
    _collectAggregator.Push(stacks);
}

void ProductionBuildingController::Tick() {
    StateController::Tick();
    if (_productionBuildingState != EProductionBuildingState::WaitingResource) {
        return;
    }
    const ResourceStacks cost = GetCostResources();
    // Both tests come before Pop, so stock is taken only when it covers the whole cost. With a
    // cost of 3 and 5 delivered, 2 stay behind for the next cycle.
    if (_collectAggregator.HasResources(cost) && GetTaskManager().CheckTaskNotDuplicated(*this)) {
        _collectAggregator.Pop(cost);
        MoveOn(EProductionBuildingState::Producing);
    }
}

// Finish signals from other buildings arrive here too, so the sender's object is matched with the
// current state's. Null on either side counts as no match.
bool ProductionBuildingController::IsCurrentStateObject(const Engine::SceneObject* state) const {
    const IState* current = GetCurrentState();
    return current != nullptr && state != nullptr && current->GetSceneObject() == state;
}

void ProductionBuildingController::MoveOn(EProductionBuildingState phase) {
    // The phase is set before the switch, so code that runs during NextState already reads the new
    // one.
    _productionBuildingState = phase;
    NextState();
}

void ProductionBuildingController::OnProductionFinished(const ProductionBuilding_ProductionFinishedSignal& signal) {
    if (IsCurrentStateObject(signal.State)) {
        MoveOn(EProductionBuildingState::PostProducing);
    }
}

void ProductionBuildingController::OnPostProductionFinished(
    const ProductionBuilding_PostProductionFinishedSignal& signal) {
    if (IsCurrentStateObject(signal.State)) {
        MoveOn(EProductionBuildingState::Produced);
    }
}

bool ProductionBuildingController::IsInteractableOrWorkingForDeadlockManager() const {
    return IsAtWork() || StateController::IsInteractableOrWorkingForDeadlockManager();
}

ResourceStacks ProductionBuildingController::GetProvidedResourcesForDeadlockManager() const {
    // The last state in the list is taken to be the one that offers the product, so at work its
    // resources are reported before they can be collected. While the building waits, or if that
    // state provides nothing, the base answers.
    const auto* product = GetStates().empty() ? nullptr : dynamic_cast<const IResourceProvider*>(GetStates().back());
    if (!IsAtWork() || product == nullptr) {
        return StateController::GetProvidedResourcesForDeadlockManager();
    }
    return product->GetProvidedResources();
}

void ProductionBuildingController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    if (_productionBuildingState == EProductionBuildingState::WaitingResource) {
        // The worker brought the cost itself: no delivery is needed.
        MoveOn(EProductionBuildingState::Producing);
        return;
    }
    // A visit in a phase other than waiting closes the cycle. State 0 has to be the waiting state,
    // and stock left from deliveries can start the next cycle on a later Tick.
    _productionBuildingState = EProductionBuildingState::WaitingResource;
    SetState(0);
}

const ComponentType<ProductionBuildingController> productionBuildingControllerType;

}  // namespace Game
