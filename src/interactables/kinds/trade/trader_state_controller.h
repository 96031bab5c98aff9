#pragma once

#include "interactables/framework/state_controller.h"

namespace Game {

/// A trader that makes `CountTrading` trades: the worker pays the current look's cost and carries its gift home. Its
/// states are its looks; it moves on when half of the trades are made, and at the end either moves on again or leaves
/// the way-point graph in its last look.
class TraderStateController final : public StateController {
public:
    /// Trades left.
    int CountTrading = 3;
    /// The end moves it to its next state instead of off the graph.
    bool SwitchToNextStateAfterFinish = false;

    void Describe(Fields& fields) override;
    void Initialize() override;

    void OnInteractionFinished(int multiplier) override;
    /// Counts one trade made elsewhere, unless a task is under way here or none is left.
    void ForceDecreaseCount();

    /// No hammer on traders.
    bool IsAvailableBonus() const override { return false; }
    /// What the remaining trades will consume.
    ResourceStacks GetAllConsumedResources() const override;
    bool IsInteractableOrWorking() const override;
    /// The current look's hint while trades remain; otherwise the hint fades away at once.
    void OnHintShown(UIHint& hint) override;

private:
    void FinishTrading();

    int _halfCount = 0;
};

}  // namespace Game
