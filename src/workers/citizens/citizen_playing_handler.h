#pragma once

#include "core/prelude.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CitizenController;
class GameManager;
class IBuildingManager;
class IPathGraph;
class WorkerFacade;
struct PathChangedSignal;

/// Sends a citizen off the map once its way is open, at each change of the paths in play or in the win: the way from
/// it to the main crew's home (or to its own home target) must be clear. A citizen whose way shuts again stops where it
/// is and may set off later.
class CitizenPlayingHandler : public Service, public IDisposable {
public:
    enum class EState { Blocked, Free };

    EState GetState() const { return _state; }
    void Dispose() override;

protected:
    void Construct() override;
    /// Where the way is measured from.
    virtual Engine::SceneObject* GetStartObject() const;
    virtual void OnWayClosed();
    bool IsWayOpen() const;
    Engine::SceneObject* MainHome() const;

    Inject<IBuildingManager> _buildingManager;
    Inject<IPathGraph> _pathGraph;
    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<CitizenController> _controller;
    EState _state = EState::Blocked;

private:
    void OnPathChanged(const PathChangedSignal& signal);
};

}  // namespace Game
