#pragma once

#include <vector>

#include "interactables/kinds/spawn/spawn_worker_state.h"

namespace Game {

class IInteractableManager;
class IPathGraph;
class OccupiedStateController;
struct GameStateChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// Sends a runner to the nearest free spot of the level (an object whose controller is an `OccupiedStateController`).
/// It takes taps only while a spot is free; a task on it reserves the nearest free spot until the task leaves the
/// queue, and the runner made when the work finishes heads for that spot.
class SpawnRunnerWorkerState : public SpawnWorkerState {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;

    bool IsShowingOutline() const override;
    bool IsInteractable() const override;
    bool IsAvailable() const override;
    void OnInteractionCancelled() override;
    void OnFireworkRocketHit() override;

    /// The spot reserved for the present task; null when none is.
    OccupiedStateController* GetHandlerTarget() const { return _handlerTarget; }

protected:
    void SpawnWorker() override;

private:
    /// A spot is free, or one is reserved already.
    bool IsReadyToInteract() const;
    /// Reserves the free spot with the shortest path to this object; the first listed of equals.
    void ChooseHandler();
    void FreeHandler();
    bool IsOwnTask(const std::shared_ptr<Task>& task) const;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);

    Inject<IInteractableManager> _interactableManager;
    Inject<IPathGraph> _pathGraph;

    /// Every spot of the level, as play is about to start.
    std::vector<OccupiedStateController*> _handlers;
    OccupiedStateController* _handlerTarget = nullptr;
};

}  // namespace Game
