#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class PlayableAudio;
class SubLevelManager;
struct CooldownUpdatedSignal;
struct GameStateChangedSignal;
struct StartBonusSignal;
struct StopBonusSignal;
struct CancelBonusSignal;
struct UpdateBonusSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// A state with its own countdown of `FloatParam0` seconds: it counts only in play, while the player looks at its
/// sub-level and while no task for its object exists; in its last fifth it shakes and its `Special1` loops. When the
/// countdown has run out its controller moves on; when a worker finishes an interaction with it, the whole object
/// finishes and is gone.
class CooldownState final : public BaseState {
public:
    enum class EState { Start, Waiting, Process, PreComplete, Completed };

    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void ApplyHammerBonus(float multiplier) override;
    /// The object may be destroyed without this state being left: the warning must not outlive it.
    void OnDestroy() override;

    bool IsCompleted() const { return _state == EState::Completed; }
    float GetMaxTime() const;
    /// Holds the countdown until a task for the object is removed.
    void PauseTimer() { _state = EState::Waiting; }

    EState GetState() const { return _state; }
    float GetLastTime() const { return _lastTime; }
    bool IsWarning() const { return _precompleteAudio.Get() != nullptr; }

private:
    bool IsOwnTask(const TaskCreatedSignal& signal) const;
    /// The object accepts the hammer now, so the bar gives way to it.
    bool IsOwnerTakingBonus() const;
    void StopPrecompleteAudio();
    void ShowBar();
    void HideBar();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnStopBonus(const StopBonusSignal& signal);
    void OnCancelBonus(const CancelBonusSignal& signal);
    void OnUpdateBonus(const UpdateBonusSignal& signal);
    void OnCooldownUpdated(const CooldownUpdatedSignal& signal);

    float _lastTime = -1;
    Weak<PlayableAudio> _precompleteAudio;
    EState _state = EState::Start;
    bool _isBonusMode = false;
    float _maxTime = 0;
    bool _isInteractionFinished = false;
    Inject<SubLevelManager> _subLevelManager;
};

}  // namespace Game
