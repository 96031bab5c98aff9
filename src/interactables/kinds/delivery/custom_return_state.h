#pragma once

#include <optional>

#include "engine/async/routine.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/production/building/production_building_controller.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IBuildingManager;
class IInteractableManager;
class IPathGraph;
class ITaskManager;
class StaircaseBuildingEntity;
class SubLevelManager;

/// A state whose worker, once the work is done, carries what it gave not home but to the nearest object of its floor
/// that needs just that: a delivery point, a production building, a site whose cost it covers. There the give is
/// handed over, or used in a short or a full interaction with that object; milking the cow and taking the milk to
/// the bakery is then one tap. The object itself moves on as soon as the worker sets out.
class CustomReturnState : public BaseState {
public:
    enum class CustomReturnInteractType { OnlyDropResources, FullInteraction, ShortInteraction };

    /// When set, the receiver is a production building of this type, whatever it needs.
    EProductionBuildingType ProductionBuildingType = EProductionBuildingType::None;
    /// How the worker carries the give on its way.
    EMoveType WorkerMoveType = EMoveType::Box;
    /// The walk takes the receiving state's carrying look when it has one.
    bool MoveTypeFromBalanceSettings = false;
    /// What happens at the receiver. A walk that finds no receiver and goes home turns it into a plain drop for good.
    CustomReturnInteractType InteractType = CustomReturnInteractType::OnlyDropResources;
    /// The worker's animation in a full interaction; `None` takes, for good, this state's own at the first one.
    EInteractionType InteractionTypeWithTarget = EInteractionType::None;
    /// The state the object jumps to as the worker sets out; negative for the next one.
    int CustomNextState = -1;
    /// Seconds before that jump.
    float DelayForCustomNextState = 0;

    void Describe(Fields& fields) override;

    /// The receiver is chosen as the work begins, for whom it is done: what else needs the give once the work is
    /// over does not take it from that one.
    void OnInteractionStarted() override;
    void OnInteractionCancelled() override;

    bool IsProvideCustomPostPipeline() const override { return true; }
    /// Chooses the receiver, sends the worker there with the give, and moves the object on.
    void ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                     bool isPrimaryMode) override;
    bool IsAdvancedOnDelivery() const override { return true; }
    /// Whether some object needs the give now, so that it would be carried there and not into the stock.
    bool HasReceiver() const { return !FindCandidates().empty(); }

protected:
    /// The object that needs the give now, nearest by way first; null when none does.
    StateController* FindReceiver() const;

private:
    struct Errand;

    /// The receiver chosen as the work began, when it still needs the give; null when it no longer does, and the
    /// nearest that needs it now when none was chosen.
    StateController* TakeChosenReceiver();
    std::vector<StateController*> FindCandidates() const;
    bool IsCandidate(const StateController& controller) const;
    /// Where the worker takes the give: the receiver's first way point, or home when there is no open way to one.
    Errand PlanErrand(StateController* receiver, IAIFacade& worker);
    /// Below the main floor, the first stair foot of the floor shown, which takes a give that nobody there needs.
    StaircaseBuildingEntity* FindShownFloorStaircase() const;
    EMoveType ErrandMoveType(const StateController* receiver) const;
    void PushReservation(AIController& ai, const Errand& errand);
    void PushHandOver(AIController& ai, const Errand& errand, IAIFacade& worker);
    void PushFullInteraction(AIController& ai, const Errand& errand, IAIFacade& worker);
    void MoveOn();
    Routine JumpLater(int state, float delay);

    /// Set while a worker works the state and a receiver needed the give as the work began.
    std::optional<Weak<StateController>> _chosenReceiver;

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIMoveToPositionTaskFactory> _aiMoveToPositionTaskFactory;
    Inject<IBuildingManager> _buildingManager;
    Inject<IInteractableManager> _interactableManager;
    Inject<IPathGraph> _pathGraph;
    Inject<ITaskManager> _taskManager;
    Inject<SubLevelManager> _subLevelManager;
};

}  // namespace Game
