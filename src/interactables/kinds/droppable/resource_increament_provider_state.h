#pragma once

#include "engine/container/factory.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/droppable_target.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class ITaskManager;

/// A plain worker job that is also a drop target: a worker dropped on it (only an ordinary worker) walks there, waits
/// for the task's other workers, works, and the work gives as any state's does.
class ResourceIncreamentProviderState final : public BaseState, public IDroppableTarget {
public:
    bool IsDroppableState() const override { return true; }
    bool IsProvideCustomPipeline() const override { return true; }
    /// Nothing for a worker of another kind than the ordinary one; the task queue deals with its task.
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;

private:
    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitingForOtherWorkersFactory;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
