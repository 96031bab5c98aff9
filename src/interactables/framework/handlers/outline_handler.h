#pragma once

#include "interactables/framework/handlers/outline_handler_base.h"

namespace Game {

class IDroppableTarget;
struct OutlineUpdatedSignal;
struct PathAviabilityChangedSignal;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;
struct WorkerBusySignal;
struct WorkerFreeSignal;

/// Outlines a level object while each task waits for free workers: green when a tap would start work now, red when
/// the stock falls short, and none while its workers' home cannot reach it, too few of its workers are free, it has a
/// task, or a worker is being dragged.
class OutlineHandler : public OutlineHandlerBase {
public:
    OutlineHandler();

    void Initialize() override;

protected:
    void CheckOutline() override;

    void Show(bool isShown, bool isGreen);

    InjectOptional<IDroppableTarget> _droppableTarget;
    bool _isPathAvailable = false;

private:
    bool IsOwnTask(const Task& task) const override;
    void OnPathChanged();
    void OnPathAviabilityChanged(const PathAviabilityChangedSignal& signal);
    void OnOutlineUpdated(const OutlineUpdatedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnWorkerBusy(const WorkerBusySignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
};

}  // namespace Game
