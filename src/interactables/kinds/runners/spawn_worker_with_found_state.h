#pragma once

#include <string>
#include <vector>

#include "interactables/framework/base_state.h"

namespace Game {

class IInteractableManager;
class IPathGraph;
class IWorkerManager;
class StateController;
class WayPoint;
class WorkerFacade;
struct PathChangedSignal;
struct StateChangedGlobalSignal;

/// Waits, with no tap, until an object of the level that carries the runner's goal tag stands in `TargetStateNumber`
/// and can be reached; then moves the nearest such object one state on, sends a runner there, and moves its own
/// object on. It spawns once in the object's life.
class SpawnWorkerWithFoundState : public BaseState {
public:
    Asset<Template> WorkerTemplate;
    /// Where the runner is put; without it, on the first way point joined to the object's own.
    WayPoint* SpawnPoint = nullptr;
    int TargetStateNumber = 1;
    /// The state this object jumps to after the spawn; a negative one is the next.
    int CustomNextState = -1;

    void Describe(Fields& fields) override;
    void Enter() override;
    /// Leaves without the finishing feedback of the base: the object only moves on.
    void Exit() override;

private:
    /// The goal tag of the template's view, or this object's own when the template has none.
    std::string FindGoalTag() const;
    void CollectCandidates();
    void Search();
    /// The reachable candidates in the target state, nearest first.
    std::vector<StateController*> FindReachable() const;
    void Spawn(StateController& target);
    void OnPathChanged(const PathChangedSignal& signal);
    void OnStateChanged(const StateChangedGlobalSignal& signal);

    Inject<IWorkerManager> _workerManager;
    Inject<IPathGraph> _pathGraph;
    Inject<IInteractableManager> _interactableManager;

    std::vector<StateController*> _stateControllers;
    bool _alreadySpawnWorker = false;
};

}  // namespace Game
