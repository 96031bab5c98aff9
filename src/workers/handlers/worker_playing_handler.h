#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/paths/path.h"

namespace Game {

class GameManager;
class IBuildingManager;
class IPathGraph;
class ITaskManager;
class SubLevelManager;
class WorkerFacade;
struct PathChangedSignal;
struct TaskStatusChangedSignal;
struct WorkerFreeSignal;

/// Brings a worker home when its way home is cut, on the main sub-level while the player looks at it, and tells the
/// dispatch to pass over a worker so cut off.
class WorkerPlayingHandler final : public Service, public IDisposable {
public:
    /// The way home was blocked at the last change of the paths.
    bool IsBlockedOrWillBlocked() const { return _isBlocked; }

    void Dispose() override;

protected:
    void Construct() override;

private:
    bool IsOnMainSubLevel() const;
    bool IsVictory() const;
    Path::EPathStatus GetPathStatus() const;
    void OnPathChanged(const PathChangedSignal& signal);
    /// Cancels a task not yet under way whose target it can no longer reach.
    void CancelUnreachableTask();
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);

    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
    Inject<IBuildingManager> _buildingManager;
    Inject<IPathGraph> _pathGraph;
    Inject<ITaskManager> _taskManager;
    Inject<GameManager> _gameManager;
    Inject<SubLevelManager> _subLevelManager;

    bool _isBlocked = false;
};

}  // namespace Game
