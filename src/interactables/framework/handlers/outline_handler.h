#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class IAIFacade;
class IBalanceSettingsProvider;
class IDroppableTarget;
class IFXOutlineManager;
class IInteractableTarget;
class IOutlineProvider;
class IResourceManager;
class ITaskManager;
class ITaskTarget;
class IWorker;
class IWorkerManager;
class Task;
struct OutlineUpdatedSignal;
struct PathAviabilityChangedSignal;
struct ResourcesAviabilityChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;
struct TaskStatusChangedSignal;
struct WorkerBusySignal;
struct WorkerCreatedSignal;
struct WorkerDragedSignal;
struct WorkerFreeSignal;

/// Outlines a level object while each task waits for free workers: green when a tap would start work now, red when
/// the stock falls short, and none while its workers' home cannot reach it, too few of its workers are free, it has a
/// task, or a worker is being dragged.
class OutlineHandler : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    virtual void OnWorkerDraged(IAIFacade* facade);
    virtual void OnWorkerDroped();
    virtual void CheckOutline();
    virtual void CheckWorkerAvailable(EWorkerType type);
    virtual int GetWorkerCount() const;

    EWorkerType GetObjectWorkerType() const;
    void Show(bool isShown, bool isGreen);

    InjectOptional<IFXOutlineManager> _outlineManager;
    Inject<IOutlineProvider> _outlineProvider;
    InjectOptional<IDroppableTarget> _droppableTarget;
    Inject<SignalBus> _signalBus;
    Inject<IBalanceSettingsProvider> _balanceSettingsProvider;
    Inject<IResourceManager> _resourceManager;
    Inject<IWorkerManager> _workerManager;
    Inject<ITaskManager> _taskManager;
    Inject<ITaskTarget> _taskTarget;
    Inject<IInteractableTarget> _interactableTarget;
    bool _isPathAvailable = false;
    bool _isResourcesAvailable = false;
    std::shared_ptr<Task> _isTaskCreated;
    bool _isWorkerAvailable = true;
    bool _isWorkerPathAvailable = true;
    bool _isDraged = false;

private:
    bool IsOwnTask(const Task& task) const;
    void OnPathChanged();
    void OnPathAviabilityChanged(const PathAviabilityChangedSignal& signal);
    void OnResourcesAviabilityChanged(const ResourcesAviabilityChangedSignal& signal);
    void OnOutlineUpdated(const OutlineUpdatedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnWorkerCreated(const WorkerCreatedSignal& signal);
    void OnWorkerBusy(const WorkerBusySignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    void OnWorkerDragedSignal(const WorkerDragedSignal& signal);
};

}  // namespace Game
