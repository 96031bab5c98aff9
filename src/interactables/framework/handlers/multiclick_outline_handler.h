#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class IAIFacade;
class IWorker;
class IBalanceSettingsProvider;
class IFXOutlineManager;
class IInteractableTarget;
class IOutlineProvider;
class IResourceManager;
class ITaskManager;
class ITaskTarget;
class IWorkerManager;
class Task;
struct GameStateChangedSignal;
struct OutlineUpdatedSignal;
struct ResourcesAviabilityChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;
struct TaskStatusChangedSignal;
struct WorkerBusySignal;
struct WorkerCreatedSignal;
struct WorkerDragedSignal;
struct WorkerFreeSignal;

// TODO: the go-and-get-it and staircase outlines derive from this one once their states land.
/// Outlines a level object while the queue takes taps ahead of busy workers: green when a tap would start work now or
/// soon, red when the stock or the number of workers of its kind falls short, none while a worker cannot reach it, it
/// has a task, or a worker is being dragged.
class MulticlickOutlineHandler : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    virtual void OnWorkerDraged(IAIFacade* facade);
    virtual void OnWorkerDroped();
    /// Shows, colours or hides the outline from the stored facts.
    virtual void CheckOutline();
    virtual void CheckWorkerAvailable(EWorkerType type);
    virtual int GetWorkerCount() const;

    EWorkerType GetObjectWorkerType() const;
    /// The outline's show conditions that every variant shares.
    bool IsShowable() const;

    InjectOptional<IFXOutlineManager> _outlineManager;
    Inject<IOutlineProvider> _outlineProvider;
    Inject<ITaskTarget> _taskTarget;
    Inject<SignalBus> _signalBus;
    Inject<IBalanceSettingsProvider> _balanceSettingsProvider;
    Inject<IResourceManager> _resourceManager;
    Inject<IWorkerManager> _workerManager;
    Inject<ITaskManager> _taskManager;
    Inject<IInteractableTarget> _interactableTarget;
    bool _isResourcesAvailable = false;
    std::shared_ptr<Task> _isTaskCreated;
    bool _isWorkerAvailable = false;
    bool _isWorkerPathAvailable = false;
    bool _isDraged = false;

private:
    void UpdateWorkerPath();
    bool IsOwnTask(const Task& task) const;
    void OnPathChanged();
    void OnResourceChanged();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnResourcesAviabilityChanged(const ResourcesAviabilityChangedSignal& signal);
    void OnOutlineUpdated(const OutlineUpdatedSignal& signal);
    void OnLateCreated();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnWorkerCreated(const WorkerCreatedSignal& signal);
    void OnWorkerBusy(const WorkerBusySignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    void OnWorkerChanged(const IWorker* worker);
    void OnWorkerDragedSignal(const WorkerDragedSignal& signal);
};

}  // namespace Game
