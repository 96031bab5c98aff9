#pragma once

#include "interactables/framework/state_controller.h"
#include "interactables/kinds/production/building/collect_aggregator.h"
#include "map/buildings/building.h"

namespace Game {

class IBuildingManager;
struct ProductionBuilding_PostProductionFinishedSignal;
struct ProductionBuilding_ProductionFinishedSignal;

/// Which production building a delivery of ingredients is meant for.
enum class EProductionBuildingType { None, Bakery, SteamPress };

/// A building that turns ingredients into a product in a fixed cycle. Its states are its phases, in this order: it
/// waits for its ingredients, produces under a round timer, plays out its finish, and offers the product until a
/// worker takes it away, and then it waits again. A worker who brings the waiting state's cost starts it, and so do
/// deliveries that cover that cost, whenever no task is on the building.
class ProductionBuildingController final : public StateController, public IBuilding {
public:
    enum class EProductionBuildingState { WaitingResource, Producing, PostProducing, Produced };

    EProductionBuildingType ProductionBuildingType = EProductionBuildingType::None;

    void Describe(Fields& fields) override;
    void Initialize() override;
    /// Starts production from the deliveries once they cover the waiting state's cost.
    void Tick() override;
    /// A worker who brought the cost starts production; one who takes the product starts the cycle over.
    void OnInteractionFinished(int multiplier) override;

    // The deadlock rescue: a building at work will hand out its product, as a timed producer will.
    bool IsInteractableOrWorkingForDeadlockManager() const override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override;

    /// Ingredients delivered into the building; they wait there, whatever its phase, until a cycle takes them.
    void CollectResource(const ResourceStacks& stacks);

    Engine::SceneObject* GetSceneObject() const override { return StateController::GetSceneObject(); }
    EProductionBuildingState GetProductionBuildingState() const { return _productionBuildingState; }
    const CollectAggregator& GetCollectAggregator() const { return _collectAggregator; }

private:
    void OnProductionFinished(const ProductionBuilding_ProductionFinishedSignal& signal);
    void OnPostProductionFinished(const ProductionBuilding_PostProductionFinishedSignal& signal);
    /// The phase comes from the current state's own end, not from another's.
    bool IsCurrentStateObject(const Engine::SceneObject* state) const;
    void MoveOn(EProductionBuildingState phase);
    bool IsAtWork() const { return _productionBuildingState != EProductionBuildingState::WaitingResource; }

    Inject<IBuildingManager> _buildingManager;
    EProductionBuildingState _productionBuildingState = EProductionBuildingState::WaitingResource;
    CollectAggregator _collectAggregator;
};

}  // namespace Game
