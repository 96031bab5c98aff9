#pragma once

#include <vector>

#include "interactables/framework/state_controller.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class GamePauseManager;
struct GameStateChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// An object that changes to another of its states every `Timeout` seconds of play, drawn at random or taken in
/// order, after its `SwitchAnimation` has played when it has one. The timer holds while a task for the object exists
/// and outside play. With no state to change to (a single state, or all others ignored) it stays where it is.
class RandomStateController final : public StateController {
public:
    float Timeout = 60;  ///< Seconds between changes.
    /// Played before each change; the change waits for its end.
    Engine::FigurePlayer* SwitchAnimation = nullptr;
    std::vector<BaseState*> IgnoreStates;  ///< Never chosen.
    /// Draws at random, five times at most, before taking the states in order.
    bool SelectStateByRandom = true;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;
    void OnDestroy() override;

    float GetTime() const { return _time; }
    bool IsPaused() const { return _pause; }

private:
    void SelectState(bool initialize);
    /// The index to go to; -1 when no state may be chosen.
    int ChooseState(bool initialize) const;
    bool IsAllowed(int index, bool initialize) const;
    void StartAnimation(Engine::FigurePlayer& animation);
    void StopAnimation(Engine::FigurePlayer& animation);
    void OnSwitchAnimationComplete();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    bool IsOwnTask(const TaskCreatedSignal& signal) const;

    Inject<GamePauseManager> _gamePauseManager;
    float _time = 0;
    bool _pause = false;
    /// The state that waits for the switch animation's end; -1 when none does.
    int _pendingState = -1;
};

}  // namespace Game
