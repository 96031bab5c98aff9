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
class HighlighterHandler final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void ResetTimer();
    /// Some state of the object has its highlight switched on.
    bool CanEverHighlight() const;
    bool IsIdle() const;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);

    // What every frame reads comes first, on one cache line with the object's header.
    float _timeout = 30;
    bool _isTaskCreated = false;
    /// False for an object that never highlights: most of a level's, whose frames then touch nothing more.
    bool _canHighlight = true;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IPlayerNotifyController> _playerNotifyController;
    Inject<IInteractableTarget> _interactableTarget;
    Inject<ITaskTarget> _taskTarget;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
