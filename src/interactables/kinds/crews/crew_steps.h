#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/container/inject.h"
#include "engine/math/vector.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/move_type.h"
#include "map/tasks/task_enums.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class AIController;
class FXFloatingResourcesManager;
class ITaskManager;
class Task;

/// The steps of one worker of a crew that works a big object together, pushed onto its queue in the order called:
/// it shows itself, may fetch the cost from home, walks to its stand, waits for the others, works beside them, and may
/// step aside after. The object's state makes one for each worker it is given, from the factories of its container.
class CrewSteps {
public:
    struct Factories {
        AIFunctionTaskFactory* Function = nullptr;
        AIMoveToObjectTaskFactory* MoveToObject = nullptr;
        AIMoveToPositionTaskFactory* MoveToPosition = nullptr;
        /// Only for `MoveToThenCall`.
        AIMoveToPositionWithStopCallbackTaskFactory* MoveToPositionWithStop = nullptr;
        AIFakeInteractTaskFactory* FakeInteract = nullptr;
        AIWaitForOtherWorkersFactory* WaitForOthers = nullptr;
        AIInteractTaskFactory* Interact = nullptr;
        AISecondaryInteractTaskFactory* SecondaryInteract = nullptr;
        ITaskManager* Tasks = nullptr;
        /// Null where the level shows no floating counts.
        FXFloatingResourcesManager* Floating = nullptr;
    };

    CrewSteps(AIController& ai, const Factories& factories, const std::shared_ptr<Task>& task, IAIFacade& worker);

    void ShowWorker();
    /// Walks home and picks up what the task borrowed, showing it spent there unless home stands at the object; then
    /// the walk to the object is a carrying one. False, with nothing pushed, for a worker with no home. Beside the
    /// object, home is no stop for a crew; a ticket is still picked up there (`isPickUpBesideObject`).
    bool FetchCostFromHome(bool isPickUpBesideObject = false);
    /// The walk to the object: the primary worker of a return-home crew fetches the cost first and carries it to
    /// `firstStand`; everyone else walks empty-handed to `ownStand`.
    void Approach(bool isPrimary, bool isReturnHome, Engine::Vector3 firstStand, Engine::Vector3 ownStand,
                  bool inclusive);
    void MoveTo(Engine::Vector3 stand, EMoveType moveType, bool inclusive = false);
    /// A walk that calls `onStop` as it ends, arrived or cut short.
    void MoveToThenCall(Engine::Vector3 stand, AIWorkerAction onStop);
    /// Waits for the whole crew; then the primary worker leads the work and finishes it, the others work beside it.
    void WorkTogether(bool isPrimary);
    /// How the worker walks to the object with the cost it fetched.
    EMoveType CarryingMoveType() const;
    /// Return-home mode, and an object that costs something: the primary worker fetches that first.
    bool NeedsCostFetched(bool isReturnHome) const;

private:
    void PushStatus(ETaskStatus status);

    AIController& _ai;
    Factories _factories;
    std::shared_ptr<Task> _task;
    IAIFacade& _worker;
};

/// What a state that makes crew steps takes from its object's container for them, in one member.
struct CrewStepFactories {
    Inject<AIFunctionTaskFactory> Function;
    Inject<AIMoveToObjectTaskFactory> MoveToObject;
    Inject<AIMoveToPositionTaskFactory> MoveToPosition;
    Inject<AIFakeInteractTaskFactory> FakeInteract;
    Inject<AIWaitForOtherWorkersFactory> WaitForOthers;
    Inject<AIInteractTaskFactory> Interact;
    Inject<AISecondaryInteractTaskFactory> SecondaryInteract;
    Inject<ITaskManager> Tasks;

    /// With the level's floating counts, or null where it shows none.
    CrewSteps::Factories Get(FXFloatingResourcesManager* floating) const;
};

}  // namespace Game
