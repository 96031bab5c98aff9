#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "engine/math/vector.h"

namespace Engine {
class DiContainer;
class SceneObject;
}  // namespace Engine

namespace Game {

class IAIFacade;
class IAnimationProvider;
class IHungryProvider;
class IInteractableTarget;
class IProducingProvider;
class IStateController;
class IWorker;
class RestoreableTicketState;
class Task;

class AIDragAndDropTask;
class AIDragTask;
class AIDropTask;
class AIFakeInteractTask;
class AIFastInteractTask;
class AIFunctionTask;
class AIInteractHungryTask;
class AIInteractProgressOtherTask;
class AIInteractProgressPrimaryTask;
class AIInteractTask;
class AIMoveToObjectTask;
class AIMoveToPositionTask;
class AIMoveToPositionWithCancelCallbackTask;
class AIMoveToPositionWithStopCallbackTask;
class AIMoveToTicketTask;
class AIPressingButtonTask;
class AISecondaryInteractHungryTask;
class AISecondaryInteractTask;
class AIStepToCrewPlaceTask;
class AITeleportToPositionTask;
class AITimeoutTask;
class AIWaitAndFunction;
class AIWaitAviabilityOneOfSeveralPathsTask;
class AIWaitAviabilityPathTask;
class AIWaitAviabilityTask;
class AIWaitFoodTask;
class AIWaitForOtherWorkers;
class AIWaitPlayingAnimationTask;
class AIWaitTapOnWorker;
class AIWaitTargetStateTask;
class AIWaitWhileBusyTask;
class AIWaitWhileTask;

/// What a step does to its worker when it is reached or ends.
using AIWorkerAction = std::function<void(IAIFacade& worker)>;
/// A progress test of an object that tracks its work itself.
using AIProgressCheck = std::function<bool()>;

// The factories of the step kinds. Their arguments are the step's own; the container fills in the rest. A worker's
// container binds the kinds that its controller uses, and a level object binds those of its own pipelines.

// Walking.
/// Target, move kind (an `EMoveType`), inclusive.
using AIMoveToObjectTaskFactory = Engine::Factory<AIMoveToObjectTask, Engine::SceneObject&, float, bool>;
using AIMoveToPositionTaskFactory = Engine::Factory<AIMoveToPositionTask, Engine::Vector3, float, bool>;
using AIMoveToPositionWithCancelCallbackTaskFactory =
    Engine::Factory<AIMoveToPositionWithCancelCallbackTask, Engine::Vector3, float, AIWorkerAction>;
using AIMoveToPositionWithStopCallbackTaskFactory =
    Engine::Factory<AIMoveToPositionWithStopCallbackTask, Engine::Vector3, float, AIWorkerAction>;
/// Target, distance, move kind, inclusive, what to do once the worker is nearer than the distance.
using AIMoveToTicketTaskFactory =
    Engine::Factory<AIMoveToTicketTask, Engine::Vector3, float, float, bool, std::function<void()>>;
using AITeleportToPositionTaskFactory = Engine::Factory<AITeleportToPositionTask, Engine::Vector2>;
/// The object, and the worker's place in the crew of its task.
using AIStepToCrewPlaceTaskFactory = Engine::Factory<AIStepToCrewPlaceTask, Engine::SceneObject&, int>;

// Working. Interaction time in seconds, interaction kind (an `EInteractionType`), the object, the worker, the task.
using AIInteractTaskFactory =
    Engine::Factory<AIInteractTask, float, float, IInteractableTarget&, IAIFacade&, std::shared_ptr<Task>>;
using AIInteractHungryTaskFactory =
    Engine::Factory<AIInteractHungryTask, float, float, IInteractableTarget&, IAIFacade&, std::shared_ptr<Task>>;
using AISecondaryInteractTaskFactory =
    Engine::Factory<AISecondaryInteractTask, float, float, IInteractableTarget&, IAIFacade&, std::shared_ptr<Task>>;
using AISecondaryInteractHungryTaskFactory =
    Engine::Factory<AISecondaryInteractHungryTask, IHungryProvider&, float, float, IInteractableTarget&, IAIFacade&,
                    std::shared_ptr<Task>>;
/// Duration, interaction kind, the object, the worker.
using AIFakeInteractTaskFactory = Engine::Factory<AIFakeInteractTask, float, float, IInteractableTarget&, IAIFacade&>;
/// Interaction kind, the object, on success, on failure, the progress test.
using AIInteractProgressPrimaryTaskFactory = Engine::Factory<AIInteractProgressPrimaryTask, float, IInteractableTarget&,
                                                             AIWorkerAction, AIWorkerAction, AIProgressCheck>;
using AIInteractProgressOtherTaskFactory =
    Engine::Factory<AIInteractProgressOtherTask, float, IInteractableTarget&, AIWorkerAction, AIProgressCheck>;
using AIPressingButtonTaskFactory = Engine::Factory<AIPressingButtonTask, IProducingProvider&, IInteractableTarget&>;
/// Interaction kind, the object, whose current state the player's taps finish.
using AIFastInteractTaskFactory = Engine::Factory<AIFastInteractTask, float, IInteractableTarget&>;

// Waiting.
/// The ticket object, the worker.
using AIWaitTapOnWorkerFactory = Engine::Factory<AIWaitTapOnWorker, RestoreableTicketState&, IAIFacade&>;
using AIFunctionTaskFactory = Engine::Factory<AIFunctionTask, AIWorkerAction>;
/// Seconds.
using AITimeoutTaskFactory = Engine::Factory<AITimeoutTask, float>;
using AIWaitForOtherWorkersFactory = Engine::Factory<AIWaitForOtherWorkers, std::shared_ptr<Task>>;
using AIWaitAviabilityTaskFactory = Engine::Factory<AIWaitAviabilityTask, IStateController&>;
using AIWaitAviabilityPathTaskFactory = Engine::Factory<AIWaitAviabilityPathTask, Engine::SceneObject&>;
using AIWaitAviabilityOneOfSeveralPathsTaskFactory =
    Engine::Factory<AIWaitAviabilityOneOfSeveralPathsTask, std::vector<Engine::SceneObject*>>;
/// The object and the number of the state to wait for.
using AIWaitTargetStateTaskFactory = Engine::Factory<AIWaitTargetStateTask, IStateController&, int>;
/// Waits while the condition holds.
using AIWaitWhileTaskFactory = Engine::Factory<AIWaitWhileTask, std::function<bool()>>;
using AIWaitWhileBusyTaskFactory = Engine::Factory<AIWaitWhileBusyTask, IProducingProvider&>;
/// Clip names, and the worker whose skin picks the variant (may be null).
using AIWaitPlayingAnimationTaskFactory =
    Engine::Factory<AIWaitPlayingAnimationTask, IAnimationProvider&, std::vector<std::string>, IWorker*>;
using AIWaitFoodTaskFactory = Engine::Factory<AIWaitFoodTask, IHungryProvider&>;
/// What to do when the queue is reset.
using AIWaitAndFunctionFactory = Engine::Factory<AIWaitAndFunction, AIWorkerAction>;

// Drag and drop.
using AIDragTaskFactory = Engine::Factory<AIDragTask, IAIFacade&>;
/// Where the worker stood before the drag.
using AIDropTaskFactory = Engine::Factory<AIDropTask, Engine::Vector2>;
/// Target, speed in units per second, arrival distance.
using AIDragAndDropTaskFactory = Engine::Factory<AIDragAndDropTask, IAIFacade&, Engine::Vector3, float, float>;

/// Binds the factories that a standard worker's controller and its kinds use, into the worker's own container.
void BindWorkerTaskFactories(Engine::DiContainer& container);

}  // namespace Game
