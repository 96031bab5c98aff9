#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class IAIFacade;
class IBalanceSettingsProvider;
class IFXOutlineManager;
class IInteractableTarget;
class IOutlineProvider;
class IResourceManager;
class ITaskManager;
class ITaskTarget;
class IWorkerManager;
class Task;
struct ResourcesAviabilityChangedSignal;
struct TaskRemovedSignal;
struct WorkerCreatedSignal;
struct WorkerDragedSignal;

/// What both families of outline handlers keep of their object and how they follow the stock, the workers and a
/// dragged worker alike. Each family subscribes the handlers it uses and decides when the outline shows.
class OutlineHandlerBase : public Service, public IInitializable, public IDisposable {
public:
    void Dispose() override;

protected:
    virtual void OnWorkerDraged(IAIFacade* facade);
    virtual void OnWorkerDroped();
    /// Shows, colours or hides the outline from the stored facts.
    virtual void CheckOutline() = 0;
    virtual void CheckWorkerAvailable(EWorkerType type);
    virtual int GetWorkerCount() const;
    /// Whether the task is the object's own.
    virtual bool IsOwnTask(const Task& task) const = 0;

    EWorkerType GetObjectWorkerType() const;

    void OnResourcesAviabilityChanged(const ResourcesAviabilityChangedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnWorkerCreated(const WorkerCreatedSignal& signal);
    void OnWorkerDragedSignal(const WorkerDragedSignal& signal);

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
};

}  // namespace Game
