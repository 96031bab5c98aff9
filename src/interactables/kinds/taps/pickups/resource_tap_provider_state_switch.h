#pragma once

#include "interactables/framework/state_controller.h"

namespace Game {

class ResourceTapProviderStateSwitchable;
struct BonusAppliedSignal;
struct StateChangedGlobalSignal;
struct TaskStatusChangedSignal;

/// A lever that flips its collectable providers between their two sets. It sleeps in state 0 until the player turns to
/// one of its providers, or one of them starts to provide; then it shows state 1 or 2 to match their set, and each
/// finished interaction throws it to its other side and flips them all. It never sleeps again.
class ResourceTapProviderStateSwitch final : public StateController {
public:
    std::vector<ResourceTapProviderStateSwitchable*> SwitchTargets;

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// On to the next state, wrapping to 1: it never removes itself or sleeps again.
    void NextState() override;
    void OnInteractionFinished(int multiplier) override;
    /// Skipping to the end leaves it as it is.
    void ToEndState() override {}
    /// Wakes when the controller's current state is one of its providers.
    void WakeUp(const IStateController& controller);

    bool IsAvailableBonus() const override;
    bool IsCountGoals() const override;
    bool IsPathWillUnblocked() const override { return false; }
    bool IsPathWillBeUnlockedDuringGameplay() const override { return false; }

private:
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnBonusApplied(const BonusAppliedSignal& signal);
    void OnStateChangedGlobal(const StateChangedGlobalSignal& signal);
    bool IsDormant() const { return GetCurrentStateIndex() == 0; }
};

}  // namespace Game
