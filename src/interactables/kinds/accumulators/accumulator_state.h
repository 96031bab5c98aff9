#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/kinds/accumulators/accumulate_executor.h"
#include "interactables/kinds/accumulators/accumulator_provider.h"

namespace Game {

class StateController;

/// A state that needs its balance's `Cost` and collects it over several deliveries, from several workers at once: a
/// building site that wants 5 wood and 3 stone. It counts what has still to arrive and what has still to be sent, so
/// that a task of its own borrows only what no worker is bringing yet. It takes no task of its own while deliveries
/// are on their way, and the arrival of the last unit finishes the object's interaction.
class AccumulatorState : public BaseState, public IAccumulatorProvider {
public:
    Game::AccumulateExecutor AccumulateExecutor;
    /// A fireworks rocket brings the whole cost at once rather than one unit.
    bool FireworkIncreaseAllIn = false;
    /// The object that shows each delivery, such as a queue's current customer; may be empty.
    StateController* CurrentStateController = nullptr;

    void Describe(Fields& fields) override;
    /// Sets the bookkeeping up from the balance; a queue that brings a new customer calls it again.
    void Init() override;

    void PreAccumulate(const ResourceStacks& stacks) override;
    void Accumulate(const ResourceStacks& stacks) override;
    ResourceStacks GetNeedResources() const override;
    /// What has still to be sent: the cost that the task queue sees.
    ResourceStacks GetCostResources() const override;

    void OnHintShown(UIHint& hint) override;
    /// Brings one unit of a kind still to be sent, each kind as likely as the others, or the whole cost; the object
    /// moves on only when that completes the delivery.
    bool TryChangeStateAfterFireworkRocketHit() override;

private:
    void AnnounceChange();

    int _preaccumulatedCount = 0;
    int _accumulatedCount = 0;
    /// Whether the state took taps before the deliveries now on their way were sent.
    bool _interactableBeforeDeliveries = true;
};

}  // namespace Game
