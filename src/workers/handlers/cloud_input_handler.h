#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class GameManager;
class GamePauseManager;
class GameWindowManager;
class IInteractableManager;
class ITaskManager;
class ITaskTarget;
class WorkerFacade;
struct DroppableTargetCreatedSignal;
struct GameStateChangedSignal;
struct InputPreDownSignal;
struct WorkerDropedSignal;

/// A tap on a free cloud sends it to the nearest object of its kind, if that object can be worked on now.
class CloudInputHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    /// Null until an object of the cloud's kind has been found.
    ITaskTarget* GetTaskTarget() const { return _taskTarget; }

private:
    /// The collider follows whether anything takes a dropped worker; the target is the nearest of the cloud's kind.
    void ChooseTarget();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnDroppableTargetCreated(const DroppableTargetCreatedSignal& signal);
    void OnInputPreDown(const InputPreDownSignal& signal);
    void OnWorkerDroped(const WorkerDropedSignal& signal);

    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IInteractableManager> _interactableManager;
    Inject<ITaskManager> _taskManager;
    InjectOptional<GameWindowManager> _gameWindowManager;

    ITaskTarget* _taskTarget = nullptr;
};

}  // namespace Game
