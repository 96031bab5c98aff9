#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class GameManager;
class IPathGraph;
class RunnerController;
class WayPoint;
class WorkerFacade;
struct PathChangedSignal;

/// Starts a runner's run, once, at the first change of the paths during play after which its way to the target is
/// open. A change of the game state alone starts nothing: the spawning object fires a path change after the spawn.
class RunnerPlayingHandler final : public Service, public IDisposable {
public:
    enum class EState { Blocked, Free };

    EState GetState() const { return _state; }
    /// The way from the runner's way point to its target point, or else its target object, is open, and the way
    /// point where it stands bears no object.
    bool IsWayFree() const;

    void Dispose() override;

protected:
    void Construct() override;

private:
    void OnPathChanged(const PathChangedSignal& signal);
    bool IsPlaying() const;
    /// The way point the runner last reached, or the one nearest it.
    WayPoint* RunnerWayPoint() const;
    /// Free exactly when nothing stands on the runner's way point and the path between the two is open.
    bool IsOpenBetween(int targetIndex, const WayPoint& runnerPoint) const;

    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<RunnerController> _runnerController;
    Inject<IPathGraph> _pathGraph;

    EState _state = EState::Blocked;
};

}  // namespace Game
