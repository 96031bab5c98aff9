#pragma once

#include <vector>

#include "interactables/kinds/cooldowns/timed_state_controller.h"

namespace Game {

class IInteractableManager;
struct GameStateChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// A forward controller that gives ordinary states of its `CooldownStates` a time limit of their `FloatParam0`: when it
/// runs out the object moves on, as after a finished work. It also hosts `CooldownState`s, whose worker's finish ends
/// the object with "COOLDOWN_FINISHED". With `TurnOffIfNoConsumers` it goes back to its first state and off while no
/// object on the map costs what it provides. Its timers run only in play, unpaused, on the sub-level the player sees.
class CooldownStateController final : public TimedStateController {
public:
    enum class EState { Start, Waiting, Process, PreComplete, Complete, Off };

    bool TurnOffIfNoConsumers = false;
    /// Shake the current state in the last fifth of a timed state.
    bool JoltingOnLowTime = true;
    std::vector<BaseState*> CooldownStates;
    /// Timed, but with no bar.
    std::vector<BaseState*> HideBarOnCooldownStates;
    /// Each timed period varies by up to a fifth either way.
    bool RandomTimeOffset = false;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;
    void OnDestroy() override;
    void NextState() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;

    EState GetState() const { return _state; }
    float GetTime() const { return _time; }
    float GetMaxTime() const;

private:
    void CooldownTick();
    void CheckActive();
    /// The objects whose current cost holds every stack that this one provides, equal in kind and count.
    bool HasConsumers() const;
    void ShowBar();
    /// Forgets the old state's countdown and works the flags out for the new current state.
    void Restart() override;
    bool IsCurrentIn(const std::vector<BaseState*>& states) const;
    bool IsOwnTask(const TaskCreatedSignal& signal) const;
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<IInteractableManager> _interactableManager;
    EState _state = EState::Start;
    bool _isCooldownState = false;
    bool _isInCooldownList = false;
    ResourceStacks _allProvidedResources;
};

}  // namespace Game
