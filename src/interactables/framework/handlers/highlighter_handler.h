#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class GamePauseManager;
class IInteractableTarget;
class IPlayerNotifyController;
class ITaskTarget;
struct GameStateChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// Draws the player's eye to an idle object: after a random quiet time of play its current state shows its highlight.
class HighlighterHandler final : public Service, public ITickable, public IDisposable {
public:
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void ResetTimer();
    bool IsIdle() const;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);

    Inject<IPlayerNotifyController> _playerNotifyController;
    Inject<IInteractableTarget> _interactableTarget;
    Inject<ITaskTarget> _taskTarget;
    Inject<SignalBus> _signalBus;
    Inject<GamePauseManager> _gamePauseManager;
    float _timeout = 30;
    bool _isTaskCreated = false;
};

}  // namespace Game
