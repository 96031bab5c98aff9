#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"

namespace Game {

class GameManager;
struct FrozenStateChangedSignal;

/// A state that gives a batch of its balance's `Give` on entry and then once every `FloatParam0` seconds of play, with
/// no worker. Boosters and the recovery bonus speed it up; ice on its way point holds it where it is. Subclasses change
/// what a finished cycle does (`DropResources`) and how the next one starts (`Restart`).
class ResourceProviderState : public BaseState, public IRecoveryBonusProvider {
public:
    void Enter() override;
    void Tick() override;
    void Exit() override;

    /// Sets the requested speed; the applied one stays 0 while frozen. The bar hears of it even when nothing changed.
    void SetSpeedMultiplier(float multiplier) override;
    bool TrySetSpeedMultiplier(float multiplier) override;
    /// Seconds until the current cycle completes; the largest float while frozen.
    virtual float GetLastTime() const;

    /// A timed producer always counts as a working source.
    bool IsInteractableOrWorking() const override { return true; }
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;

protected:
    /// What a finished cycle does: here, the batch goes into the stock.
    virtual void DropResources();
    using BaseState::DropResources;
    /// Starts a new cycle at its full length.
    virtual void Restart();
    virtual void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);

    /// The cycle's length: the balance's `FloatParam0`, or 0 without a balance.
    float GetPeriod() const;
    bool IsGameplay() const;
    /// The next cycle's producing bar.
    void AnnounceCycle();

    float _currentMultiplier = 1;
    float _currentTimeout = 0;
    bool _isFrozen = false;
    float _speedMultiplier = 1;

private:
    Inject<GameManager> _gameManager;
};

}  // namespace Game
