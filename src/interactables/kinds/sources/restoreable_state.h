#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

struct FrozenStateChangedSignal;

/// A source that workers take from once, after which it needs `FloatParam0` seconds of play to restore: a berry bush,
/// a fishing spot, a well. Its looks are the children of the state's object: 0 ready, 1 just emptied, 2 and up the
/// later steps of the restore, which follow its progress.
class RestoreableState : public BaseState, public IRecoveryBonusProvider {
public:
    enum class EState { Ready, WaitingCommand, Waiting, Restore };

    /// Plays while a worker works here, stretched to last the whole interaction.
    Engine::FigurePlayer* WorkingAnimation = nullptr;

    void Describe(Fields& fields) override;

    // Life cycle.
    void Init() override;
    void Enter() override;
    void Tick() override;
    void Exit() override;

    // The cycle.
    /// Ready to be worked; silently at creation and after a cancel, with its sound after a restore.
    virtual void SetReady(bool isSilently);
    /// Emptied: the restore begins from its full length.
    virtual void SetRestore();
    bool IsReady() const { return _currentState == EState::Ready; }
    bool IsRestore() const { return _currentState == EState::Restore; }
    EState GetRestoreableState() const { return _currentState; }
    /// The visual step shown alone; -1 when none is.
    int GetShownStep() const;

    // The work.
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void OnInteractionCancelled() override;
    void ToEndState() override;

    // Questions. Only a ready source takes work, hints and bonuses; a restoring one still counts as working.
    bool IsInteractable() const override;
    bool IsInteractableOrWorking() const override { return BaseState::IsInteractable(); }
    bool IsShowingHint() const override;
    bool IsAvailableBonus() const override;
    bool CanBeFireworkRocketTarget() const override;

    // Speed.
    void SetSpeedMultiplier(float multiplier) override;
    bool TrySetSpeedMultiplier(float multiplier) override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;

protected:
    void Construct() override;

    /// Counts the restore down; nothing outside `Restore`.
    virtual void TickInternal();
    /// Empties the source: the restore begins from its full length, and the restore bar of `type` covers all of it
    /// but the last `closingLength` seconds.
    void StartRestore(EResourceType type, float closingLength);
    /// Counts down a restore whose last `closingLength` seconds are a closing animation, where the restore bar stops;
    /// at the end the source is ready again, with a punch when `isPunchOnReady`. True while the closing animation is
    /// due.
    bool TickRestoreWithClosing(float closingLength, bool isPunchOnReady);
    /// Shows the one visual step and hides the others; -1 hides them all.
    void ShowStep(int index);
    void HideWorkingAnimation();
    /// Shows the visual step that the restore's progress has reached.
    void ShowStepOfProgress();
    float GetPeriod() const;

    std::vector<Engine::SceneObject*> _childObjects;
    EState _currentState = EState::Ready;
    float _currentTimeout = 15;
    float _maxTimeout = 15;
    float _speedMultiplier = 1;
    float _currentMultiplier = 1;
    bool _isFrozen = false;
    bool _autoReady = true;

private:
    void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);
};

}  // namespace Game
