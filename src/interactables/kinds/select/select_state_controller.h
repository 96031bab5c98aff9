#pragma once

#include "interactables/framework/state_controller.h"
#include "interactables/kinds/select/select_state_provider.h"

namespace Game {

/// An object that, once worked, produces for its last state's `InteractionTime` under a production bar and then
/// returns to its first state. Another object may block it while it uses it, and advance it when done, through
/// `ISelectStateProvider`: a blocked object takes no task, bonus, outline or hint.
///
/// The production runs down with the frame's time whatever the game state or pause, as the level designs expect.
class SelectStateController final : public StateController, public ISelectStateProvider {
public:
    void Tick() override;
    /// Before the last state: production starts there. In the last state: back to the first.
    void NextState() override;
    bool IsLastState() const override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() const override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override;
    bool IsInteractable() const override;
    bool IsInteractableOrWorkingForDeadlockManager() const override { return true; }
    bool IsShowingHint() const override;
    bool IsShowingOutline() const override;

    void Blocked() override;
    void Unblocked() override;
    /// Blocked by another, in one of its last two states, or with a task on it.
    bool IsBlocked() const override;

    float GetTimeout() const { return _timeout; }
    float GetMultiplier() const { return _multiplier; }

protected:
    /// The plain step of the states, not the production's.
    void NextStateAsProvider() override { StateController::NextState(); }

private:
    int GetLastIndex() const { return GetStatesCount() - 1; }

    bool _isBlocked = false;
    float _timeout = 0;
    float _multiplier = 1;
};

}  // namespace Game
