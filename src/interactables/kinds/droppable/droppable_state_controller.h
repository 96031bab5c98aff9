#pragma once

#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/droppable_workers_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/framework/state_controller.h"

namespace Game {

/// The controller of an object that the player staffs by dropping dragged workers on it (or by a tap, which sends the
/// nearest one): it answers for the workers inside and for the drop from its current state.
class DroppableStateController : public StateController,
                                 public IDroppableTarget,
                                 public IWorkerHandlerProvider,
                                 public IDroppableWorkersProvider {
public:
    /// The controller's finish, then "ON_RESOURCE_TASK_FINISHED" to the object's script.
    void OnInteractionFinished(int multiplier) override;

    bool IsDroppableState() const override;
    int GetCurrentWorkerCount() const override;
    IWorker* GetWorker() const override;
    Vector3 GetWorkerSpawnPosition() const override;
    int GetWorkersInside() const override { return GetCurrentWorkerCount(); }
};

}  // namespace Game
