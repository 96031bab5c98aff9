#pragma once

#include "interactables/homes/sleeping_worker_building.h"

namespace Game {

struct StateChangedGlobalSignal;

/// The home of a worker of the designer's own kind, who sleeps in it in its first state. A finished work on the home,
/// or the moment a chosen object reaches a chosen state, upgrades it: that makes the worker, plays the wake-up
/// animation and lets the worker out onto the map. It can give the worker a home point of its own and an object to
/// head for.
///
///     CustomWorkerBuilding:
///       WorkerType: Kangaroo
///       WorkerTemplate: workers/kangaroo
///       _spawnWorkerAfterFirstState: true
///       _customHomePosition: Burrow
class CustomWorkerBuilding final : public SleepingWorkerBuilding {
public:
    /// The home wakes a worker only from its first state.
    bool _spawnWorkerAfterFirstState = false;
    /// The home point given to the worker.
    Engine::SceneObject* _customHomePosition = nullptr;
    /// Woken when `_targetStateController` reaches `_targetState`, and then only.
    bool _waitForTargetState = false;
    StateController* _targetStateController = nullptr;
    int _targetState = 0;
    /// The workers let out head for `_targetStateController`.
    bool SwitchTargetToNextStateAtEnd = false;

    void Describe(Fields& fields) override;

    void Initialize() override;
    void OnDestroy() override;
    void Tick() override;
    bool IsInteractable() const override;
    bool IsShowingHint() const override;
    bool IsShowingOutline() const override;
    void OnInteractionFinished(int multiplier) override;

    /// It is in its first state, which wakes a worker.
    bool IsNeedToSpawn() const;
    /// Where the resources that its tasks borrow fly from; none without a home point.
    const Engine::SceneObject* GetCustomHomePosition() const { return _customHomePosition; }

protected:
    void OnWorkerReleased(IWorker& worker) override;
    void WatchForSleep() override { _checkNeedToSpawn = true; }
    std::string_view GetReadyEvent() const override { return "WORKER_READY"; }

private:
    /// Whether it may be woken now; `isOpen` is the answer of the home itself or of its availability.
    bool IsWakeable(bool isOpen) const;
    void CheckTargetState(const StateChangedGlobalSignal& signal);
    void GiveCustomHomePosition();

    bool _checkNeedToSpawn = true;
};

}  // namespace Game
