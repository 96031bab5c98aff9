/*
 * Sends a worker off with what the finished work gave, to another object that needs it or else to
 * the stock. A receiver is picked when the interaction starts and checked again when it ends. The
 * worker's way is then fixed in an `Errand`, whose copies travel inside the queued steps: reserve,
 * walk, hand over. The receiver is held weakly, since it can disappear while the worker walks. The
 * state moves on as soon as the steps are queued, so they carry what they need by value and don't
 * reach back into it.
 */
#include "interactables/kinds/delivery/custom_return_state.h"

#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/cooldowns/cooldown_state.h"
#include "interactables/kinds/ladders/ladder_place_base_state.h"
#include "interactables/kinds/spawn/spawn_many_enemy_state.h"
#include "interactables/kinds/staircases/staircase_building_entity.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/i_worker_controller.h"
#include "workers/worker_facade.h"
#include "workers/worker_model.h"

namespace Game {

namespace {

/// A step of the work at the receiver that is made only as the worker gets there: when the receiver is gone by
/// then it is skipped, and when the receiver goes during the work the work ends with it.
class AIReceiverStep final : public AITask {
public:
    // `make` is kept and not called here, so the real step is built from the receiver as it is on
    // arrival.
    AIReceiverStep(Weak<StateController> receiver, std::function<AITaskPtr()> make)
        : _receiver(std::move(receiver)), _make(std::move(make)) {}

    void Start(IAIFacade& worker) override {
        SetRunning(true);
        if (_receiver) {
            _inner = _make();
            _inner->Start(worker);
        }
    }

    bool Tick(IAIFacade& worker) override {
        if (_inner && !_receiver) {
            // Its target is gone: nothing of it may be called any more.
            _inner.reset();
        }
        // True means finished, so a step that was skipped or has lost its receiver lets the queue
        // go on at once.
        return !_inner || _inner->Tick(worker);
    }

    void Stop(IAIFacade& worker) override {
        // The inner step works on the receiver, so it is told to stop only while the receiver
        // still exists; it is dropped in either case.
        if (_inner && _receiver) {
            _inner->Stop(worker);
        }
        _inner.reset();
        SetRunning(false);
    }

    float LastTime() const override { return _inner ? _inner->LastTime() : 0; }

    void SendEvent(std::string_view event) override {
        if (_inner && _receiver) {
            _inner->SendEvent(event);
        }
    }

private:
    Weak<StateController> _receiver;
    std::function<AITaskPtr()> _make;
    AITaskPtr _inner;
};

/// Every stack of the give finds at least as much of its kind in the cost; an empty give is always covered.
bool Covers(const ResourceStacks& cost, const ResourceStacks& give) {
    // A give of 3 of one kind is covered by a cost stack of 5 of that kind, but not by one of 2.
    return std::ranges::all_of(give, [&cost](const ResourceStack& stack) {
        return std::ranges::any_of(cost, [&stack](const ResourceStack& need) {
            return need.ResourceType == stack.ResourceType && need.ResourceCount >= stack.ResourceCount;
        });
    });
}

BaseState* CurrentBase(const StateController* controller) {
    return controller != nullptr ? dynamic_cast<BaseState*>(controller->GetCurrentState()) : nullptr;
}

Vector3 FirstWayPointOrSelf(const StateController& controller) {
    // Both the search for the nearest receiver and the errand's destination use this point, so the
    // path that is measured leads to where the worker really goes.
    const std::vector<WayPoint*> points = controller.GetWayPoints();
    if (!points.empty() && points.front() != nullptr) {
        return points.front()->Object().GetPosition();
    }
    return controller.Object().GetPosition();
}

/// A worker of the usual kind works the receiver with its own speed, in whole steps; any other with 1.
int WholeInteractMultiplier(IAIFacade& worker) {
    const auto* facade = dynamic_cast<const WorkerFacade*>(&worker);
    if (facade == nullptr || facade->GetWorkerType() != EWorkerType::Worker) {
        return 1;
    }
    // The cast drops the fraction: a multiplier of 2.5 counts as 2.
    return static_cast<int>(facade->GetInteractMultiplier());
}

void ClearCarried(IAIFacade& worker) {
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        facade->ResetContainsResources();
    }
}

// Returns a copy, so the errand still knows the load after `ClearCarried` has emptied the worker.
// A worker that is no `WorkerFacade`, or one that carries nothing, gives an empty list.
ResourceStacks Carried(IAIFacade& worker) {
    const auto* facade = dynamic_cast<const WorkerFacade*>(&worker);
    const DropResources* carried = facade != nullptr ? facade->GetWorkerController().GetContainsResources() : nullptr;
    return carried != nullptr ? carried->ResourceStacks : ResourceStacks{};
}

}  // namespace

/// One worker's way with the give: to whom, where, with what, and which of the receiver's states it reserved.
struct CustomReturnState::Errand {
    // Weak because the walk takes time; each step must check it again before use.
    Weak<StateController> Receiver;
    Vector3 Destination;
    // Kept per errand, because `PlanErrand` can change the state's own `InteractType` for later
    // gives.
    CustomReturnInteractType Type = CustomReturnInteractType::OnlyDropResources;
    ResourceStacks Carried;
    /// Filled by the reservation, read as the work at the receiver ends.
    std::shared_ptr<Weak<BaseState>> Reserved = std::make_shared<Weak<BaseState>>();
};

void CustomReturnState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("ProductionBuildingType", ProductionBuildingType);
    fields("WorkerMoveType", WorkerMoveType);
    fields("MoveTypeFromBalanceSettings", MoveTypeFromBalanceSettings);
    fields("InteractType", InteractType);
    fields("InteractionTypeWithTarget", InteractionTypeWithTarget);
    fields("CustomNextState", CustomNextState);
    fields("DelayForCustomNextState", DelayForCustomNextState);
}

void CustomReturnState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    // Choosing at the start settles the receiver before the work is done. When none is found the
    // choice is left empty, and `TakeChosenReceiver` searches afresh at the end.
    if (StateController* receiver = FindReceiver()) {
        _chosenReceiver = Weak<StateController>(receiver);
    } else {
        _chosenReceiver.reset();
    }
}

void CustomReturnState::OnInteractionCancelled() {
    BaseState::OnInteractionCancelled();
    _chosenReceiver.reset();
}

void CustomReturnState::ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& /*task*/,
                                                    IAIFacade& worker, bool /*isPrimaryMode*/) {
    // The order counts. Planning comes first because it can change `InteractType`, the reservation
    // goes before the walk so that the receiver is held while the worker is under way, and
    // `MoveOn` comes last because the steps above still read this state's settings.
    const Errand errand = PlanErrand(TakeChosenReceiver(), worker);
    PushReservation(ai, errand);
    ai.PushTask(_aiMoveToPositionTaskFactory->Create(errand.Destination,
                                                     static_cast<float>(ErrandMoveType(errand.Receiver.Get())), false));
    PushHandOver(ai, errand, worker);
    MoveOn();
}

StateController* CustomReturnState::TakeChosenReceiver() {
    // An empty choice and a lost one differ: with no choice made a new search runs, but a chosen
    // receiver that has since gone yields null and the give goes to the stock.
    if (!_chosenReceiver) {
        return FindReceiver();
    }
    // The exchange also clears the choice, so the next interaction cannot pick up an old one.
    StateController* chosen = std::exchange(_chosenReceiver, std::nullopt)->Get();
    if (chosen == nullptr) {
        return nullptr;
    }
    // The chosen receiver must still qualify now, as its state or cost may have changed during the
    // work.
    const std::vector<StateController*> candidates = FindCandidates();
    return std::ranges::find(candidates, chosen) != candidates.end() ? chosen : nullptr;
}

std::vector<StateController*> CustomReturnState::FindCandidates() const {
    std::vector<StateController*> candidates;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        // The object itself is among the manager's targets and must not receive its own give.
        if (controller == nullptr || controller == _stateController.Get()) {
            continue;
        }
        // With a building type set, the type alone decides and the checks of `IsCandidate` are not
        // made. `PlanErrand` still turns down a receiver without an available path.
        if (ProductionBuildingType != EProductionBuildingType::None) {
            const auto* building = dynamic_cast<const ProductionBuildingController*>(controller);
            if (building != nullptr && building->ProductionBuildingType == ProductionBuildingType) {
                candidates.push_back(controller);
            }
        } else if (IsCandidate(*controller)) {
            candidates.push_back(controller);
        }
    }
    return candidates;
}

bool CustomReturnState::IsCandidate(const StateController& controller) const {
    // The give is carried on this floor only: the ways to the others run through the stairs, whose trips are the
    // whole crew's, and a stair still shut would hold a lone carrier until it opens.
    const auto* own = dynamic_cast<const StateController*>(_stateController.Get());
    if (own != nullptr && controller.GetSubLevelType() != own->GetSubLevelType()) {
        return false;
    }
    if (!_taskManager->CheckTaskNotDuplicated(controller) || !controller.IsPathAvailable()) {
        return false;
    }
    // Without balance settings the give is empty, which any cost covers.
    const ResourceStacks give = GetBalanceSettings() != nullptr ? GetBalanceSettings()->Give : ResourceStacks{};
    if (!Covers(controller.GetCostResources(), give)) {
        return false;
    }
    const BaseState* current = CurrentBase(&controller);
    // Accumulators and ladder places are accepted even while their controller is not interactable.
    return controller.IsInteractable() || dynamic_cast<const AccumulatorState*>(current) != nullptr ||
           dynamic_cast<const LadderPlaceBaseState*>(current) != nullptr;
}

StateController* CustomReturnState::FindReceiver() const {
    const std::vector<StateController*> candidates = FindCandidates();
    if (candidates.empty()) {
        return nullptr;
    }
    StateController* best = candidates.front();
    float bestLength = std::numeric_limits<float>::max();
    // A lone candidate needs no path search, since there is nothing to compare it with.
    if (candidates.size() == 1) {
        return best;
    }
    bestLength = _pathGraph->SearchPath(GetPosition(), FirstWayPointOrSelf(*best), false)->Length();
    for (size_t i = 1; i < candidates.size(); ++i) {
        const PathPtr path = _pathGraph->SearchPath(GetPosition(), FirstWayPointOrSelf(*candidates[i]), false);
        // Only a strictly shorter path replaces the best, so on a tie the earlier candidate stays.
        if (path->PathStatus != Path::EPathStatus::NotFound && path->Length() < bestLength) {
            best = candidates[i];
            bestLength = path->Length();
        }
    }
    return best;
}

CustomReturnState::Errand CustomReturnState::PlanErrand(StateController* receiver, IAIFacade& worker) {
    Errand errand;
    errand.Carried = Carried(worker);
    // Checked here too, because candidates found by building type have not been asked for their
    // path.
    if (receiver != nullptr && receiver->IsPathAvailable()) {
        errand.Receiver = receiver;
        errand.Destination = FirstWayPointOrSelf(*receiver);
        errand.Type = InteractType;
        return errand;
    }
    // Nobody needs it: it goes home into the stock, and so does every later give of this state.
    InteractType = CustomReturnInteractType::OnlyDropResources;
    errand.Type = InteractType;
    // On a floor other than the main one the worker heads for that floor's staircase; only without
    // one does the errand lead to the main building of the workers.
    if (StaircaseBuildingEntity* staircase = FindShownFloorStaircase()) {
        errand.Receiver = staircase;
        const auto* walker = dynamic_cast<const IWorker*>(&worker);
        // A facade that is also an `IWorker` gets the place meant for it, any other the place with
        // number 0.
        errand.Destination =
            walker != nullptr ? staircase->GetWorkerPosition(*walker) : staircase->GetWorkerPosition(0);
        return errand;
    }
    auto* home = dynamic_cast<StateController*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    errand.Receiver = home;
    // With no home either, the worker stays at this object's position, and the hand-over still
    // pushes the give into the stock.
    errand.Destination = home != nullptr ? home->Object().GetPosition() : GetPosition();
    return errand;
}

StaircaseBuildingEntity* CustomReturnState::FindShownFloorStaircase() const {
    const ESubLevelType shown = _subLevelManager->GetSubLevelType();
    if (shown == ESubLevelType::Main) {
        return nullptr;
    }
    for (IBuilding* building : _buildingManager->GetAllBuildings()) {
        auto* staircase = dynamic_cast<StaircaseBuildingEntity*>(building);
        if (staircase != nullptr && staircase->GetInitSubLevelType() == shown) {
            return staircase;
        }
    }
    return nullptr;
}

EMoveType CustomReturnState::ErrandMoveType(const StateController* receiver) const {
    if (!MoveTypeFromBalanceSettings) {
        return WorkerMoveType;
    }
    const BaseState* state = CurrentBase(receiver);
    const Game::BalanceSettings* balance = state != nullptr ? state->GetBalanceSettings() : nullptr;
    // The receiver's move type wins only if it is set: a receiver without a state, without
    // settings or with `None` falls back to `WorkerMoveType`.
    const bool hasOwn = balance != nullptr && balance->MoveTypeBefore != EMoveType::None;
    return hasOwn ? balance->MoveTypeBefore : WorkerMoveType;
}

void CustomReturnState::PushReservation(AIController& ai, const Errand& errand) {
    // A plain drop claims nothing at the receiver, so there is nothing to reserve.
    if (errand.Type == CustomReturnInteractType::OnlyDropResources) {
        return;
    }
    const bool isFull = errand.Type == CustomReturnInteractType::FullInteraction;
    // The lambda holds a copy of the errand, but `Reserved` is a shared pointer, so what is
    // written here is seen by the copies in the later steps.
    ai.PushTask(_aiFunctionTaskFactory->Create([errand, isFull](IAIFacade&) {
        BaseState* state = CurrentBase(errand.Receiver.Get());
        if (state == nullptr) {
            return;
        }
        auto* accumulator = dynamic_cast<AccumulatorState*>(state);
        if (!isFull && accumulator != nullptr) {
            // An accumulator is told in advance what is coming and stays open to others;
            // `Accumulate` is later called with the same amounts from the errand.
            accumulator->PreAccumulate(errand.Carried);
            *errand.Reserved = accumulator;
            return;
        }
        // Closes the state while the worker is on the way. The hand-over opens it again, for a
        // short interaction as well as for a full one.
        state->SetInteractable(false);
        if (!isFull) {
            return;
        }
        *errand.Reserved = state;
        if (auto* cooldown = dynamic_cast<CooldownState*>(state)) {
            cooldown->PauseTimer();
        }
        if (auto* spawner = dynamic_cast<SpawnManyEnemyState*>(state)) {
            spawner->PauseTimer();
        }
    }));
}

void CustomReturnState::PushHandOver(AIController& ai, const Errand& errand, IAIFacade& worker) {
    switch (errand.Type) {
        case CustomReturnInteractType::OnlyDropResources: {
            // Read now and captured by value, because this state may no longer be the current one
            // when the worker arrives.
            const ResourceStacks give = GetBalanceSettings() != nullptr ? GetBalanceSettings()->Give : ResourceStacks{};
            ai.PushTask(
                _aiFunctionTaskFactory->Create([errand, give, resources = _resourceManager.Get(),
                                                floating = _fxFloatingResourcesManager.Get()](IAIFacade& walker) {
                    // A production building collects the give itself. Any other receiver, or one
                    // that has gone, sends it to the resource manager, so the give is not lost
                    // with its receiver.
                    if (auto* building = dynamic_cast<ProductionBuildingController*>(errand.Receiver.Get())) {
                        building->CollectResource(give);
                    } else {
                        resources->Push(give);
                    }
                    if (floating != nullptr) {
                        floating->DropResources(errand.Destination, give, false);
                    }
                    ClearCarried(walker);
                }));
            return;
        }
        case CustomReturnInteractType::ShortInteraction:
            ai.PushTask(_aiFunctionTaskFactory->Create([errand](IAIFacade& walker) {
                StateController* receiver = errand.Receiver.Get();
                // Looked up on arrival rather than at planning, since the receiver may have
                // changed its state during the walk.
                BaseState* state = CurrentBase(receiver);
                if (state == nullptr) {
                    return;
                }
                ClearCarried(walker);
                if (auto* accumulator = dynamic_cast<AccumulatorState*>(state)) {
                    accumulator->Accumulate(errand.Carried);
                    return;
                }
                // Reopened before the finish is reported, while `state` is still known to be the
                // receiver's current one.
                state->SetInteractable(true);
                receiver->OnInteractionFinished(WholeInteractMultiplier(walker));
            }));
            return;
        case CustomReturnInteractType::FullInteraction:
            PushFullInteraction(ai, errand, worker);
            return;
    }
}

void CustomReturnState::PushFullInteraction(AIController& ai, const Errand& errand, IAIFacade& worker) {
    StateController* receiver = errand.Receiver.Get();
    const BaseState* state = CurrentBase(receiver);
    if (state == nullptr) {
        return;
    }
    // The fallback is stored in the field, so later errands of this state use the same kind.
    if (InteractionTypeWithTarget == EInteractionType::None && GetBalanceSettings() != nullptr) {
        InteractionTypeWithTarget = GetBalanceSettings()->InteractionType;
    }
    // The duration comes from the receiver's settings, while the kind of work comes from this
    // state. A receiver without settings is worked for 0 seconds.
    const Game::BalanceSettings* balance = state->GetBalanceSettings();
    const float time = balance != nullptr ? balance->InteractionTime : 0;
    const auto kind = static_cast<float>(InteractionTypeWithTarget);
    const ResourceStacks give = GetBalanceSettings() != nullptr ? GetBalanceSettings()->Give : ResourceStacks{};
    // A task of its own for the work at the receiver, apart from the queue: it only tells the worker what it works.
    auto oneOff = std::make_shared<Task>(receiver, give, Time::Real(), ETaskPriority::Low, false, ETaskType::Sync);
    ai.PushTask(_aiFunctionTaskFactory->Create([errand, oneOff, tasks = _taskManager.Get()](IAIFacade& walker) {
        auto* facade = dynamic_cast<WorkerFacade*>(&walker);
        // Runs on arrival. With the receiver gone the one-off task is never started, and the
        // matching check in the closing step keeps it from being finished.
        if (!errand.Receiver || facade == nullptr) {
            return;
        }
        oneOff->AssignWorker(facade);
        facade->GetWorkerModel().SetCurrentTask(oneOff);
        tasks->SetTaskStatus(*oneOff, ETaskStatus::Running);
    }));
    ai.PushTask(std::make_shared<AIReceiverStep>(
        errand.Receiver, [factory = _aiInteractTaskFactory.Get(), errand, time, kind, &worker, oneOff]() -> AITaskPtr {
            // The receiver can be dereferenced here because `AIReceiverStep` calls this function
            // only after checking that it still exists.
            return factory->Create(time, kind, *errand.Receiver, worker, oneOff);
        }));
    ai.PushTask(_aiFunctionTaskFactory->Create([errand, oneOff, tasks = _taskManager.Get()](IAIFacade&) {
        if (!errand.Receiver) {
            return;
        }
        tasks->SetTaskStatus(*oneOff, ETaskStatus::Finished);
        tasks->SetTaskStatus(*oneOff, ETaskStatus::Done);
        BaseState* reserved = errand.Reserved->Get();
        // Finishing can take the receiver on to another state. Only the state that was reserved is
        // reopened, and only if it is still the current one, so a new state keeps its own setting.
        if (reserved != nullptr && CurrentBase(errand.Receiver.Get()) == reserved) {
            reserved->SetInteractable(true);
        }
    }));
}

void CustomReturnState::MoveOn() {
    auto* forward = dynamic_cast<ForwardStateController*>(_stateController.Get());
    // By place, not by `IsLastState`, which counts a state that takes no taps as the last: a big object's return takes
    // none, and would never move on.
    if (forward == nullptr || forward->GetCurrentStateIndex() >= forward->GetStatesCount() - 1) {
        return;
    }
    // A negative number means the next state in order, and the delay is then ignored. Zero is a
    // real target: the first state.
    if (CustomNextState < 0) {
        forward->NextState();
    } else if (DelayForCustomNextState > 0) {
        StartRoutine(JumpLater(CustomNextState, DelayForCustomNextState));
    } else {
        forward->SetState(CustomNextState);
    }
}

Routine CustomReturnState::JumpLater(int state, float delay) {
    // The target and the delay are passed by value, so later changes to the fields do not affect a
    // jump that is already waiting.
    co_await Seconds(delay);
    _stateController->SetState(state);
}

const ComponentType<CustomReturnState> customReturnStateType;

}  // namespace Game
