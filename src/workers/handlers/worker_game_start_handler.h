#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class IBuildingManager;
class IPathGraph;
class IWorkerManager;
class WorkerFacade;
struct GameStateChangedSignal;
struct PathChangedSignal;

/// Lets a worker join the level's workforce when play starts, once its way home is open: a worker that starts cut off
/// takes no task until a change of the paths joins it to its home. It waves as play starts.
class WorkerGameStartHandler final : public Service, public IDisposable {
public:
    enum class EState { Initialize, WaitingForPath, Initialized };

    EState GetState() const { return _state; }

    void Dispose() override;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnPathChanged(const PathChangedSignal& signal);
    void CheckPath();

    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
    Inject<IBuildingManager> _buildingManager;
    Inject<IPathGraph> _pathGraph;
    Inject<IWorkerManager> _workerManager;

    EState _state = EState::Initialize;
};

}  // namespace Game
