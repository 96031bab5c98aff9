#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class IBuildingManager;
class IWorkerManager;
class StateController;
class WayPoint;
class WorkerFacade;
struct RunnerOrders;

/// A state that puts a new worker on the map: a hut that sends the player a helper, a shelter that lets a villager
/// go. It makes the worker from its template beside the object, once when a worker's interaction with it finishes or,
/// with `SpawnOnEnter`, once each time it is entered. A standard worker joins the crew: the home of the main map takes
/// it in and it waits there for work. A worker of any other kind names this object in its goal events, and a citizen
/// goes home to `HomeTarget` when that is set.
class SpawnWorkerState : public BaseState {
public:
    Asset<Template> WorkerTemplate;
    /// Where the worker is put; without it, on the first way point joined to the object's own.
    WayPoint* SpawnPoint = nullptr;
    bool SpawnOnEnter = false;
    /// Registers the new worker with the crew whatever its kind.
    bool IsRegisterWorker = false;
    /// With `SpawnOnEnter`, the object moves on in the same step as the spawn.
    bool ToNextStateAfterSpawn = false;
    /// Chooses the worker's look.
    int WorkerIndex = 0;
    /// The home given to a new citizen.
    Engine::SceneObject* HomeTarget = nullptr;

    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;

protected:
    /// One spawn; the variants change what the new worker is told. Every spawn ends with one path change.
    virtual void SpawnWorker();

    /// Beside the object, as the spawn point or the object's way point say; where its making put it otherwise.
    void PlaceWorker(WorkerFacade& worker) const;
    /// Makes the worker from the template with that look; none, with an error in the log, without a template.
    WorkerFacade* CreateWorker(int workerIndex) const;
    /// The main map's home of standard workers adopts the worker and takes it in.
    void JoinTheCrew(WorkerFacade& worker) const;
    /// The worker walks on the floor of the map where it stands.
    static void SetSubLevelFromPosition(WorkerFacade& worker);
    /// Tells a runner where to run; a template that makes no runner is a fault of the level, logged.
    void HandRunnerOrders(WorkerFacade& worker, const RunnerOrders& orders) const;
    /// The spawn is over: ways may have opened or closed for everyone.
    void TellThePathsChanged() const;

    Inject<IBuildingManager> _buildingManager;
    Inject<IWorkerManager> _workerManager;
};

}  // namespace Game
