/*
 * Runs an accumulator from its cost to its completion. Init loads the cost into the executor; each
 * delivery then goes through PreAccumulate when it sets out and Accumulate when it arrives, and
 * the two counters tell whether any is still under way. The arrival that covers the cost finishes
 * the interaction on the controller, while earlier ones announce a change. The hint reads what has
 * still to arrive, the firework what has still to be sent.
 */
#include "interactables/kinds/accumulators/accumulator_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/select/actor_state_controller.h"
#include "level/feedback/ui_hint.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void AccumulatorState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("AccumulateExecutor", AccumulateExecutor);
    fields("FireworkIncreaseAllIn", FireworkIncreaseAllIn);
    fields("CurrentStateController", CurrentStateController);
}

void AccumulatorState::Init() {
    BaseState::Init();
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // This runs even without balance settings, with an empty cost, because the executor throws on
    // reads and deliveries until it has been set up.
    AccumulateExecutor.SetResources(balance != nullptr ? balance->Cost : ResourceStacks{});
    AnnounceChange();
}

void AccumulatorState::PreAccumulate(const ResourceStacks& stacks) {
    // The state takes no tap while deliveries are on their way; once they are in, it takes taps again only if it did
    // before, so that one that collects deliveries alone, as a queue's wish, never comes to take taps.
    if (_accumulatedCount == _preaccumulatedCount) {
        // Equal counters mean nothing is under way, so the value is saved for the first delivery
        // of a run only. With two sent in a row, the second finds 0 arrived against 1 sent and
        // skips this; otherwise it would save the false set below. Taps come back at 2 against 2.
        _interactableBeforeDeliveries = Interactable;
    }
    Interactable = false;
    ++_preaccumulatedCount;
    AccumulateExecutor.TryPreAccummulate(stacks);
    _signalBus->Fire(StateChangedGlobalSignal{dynamic_cast<StateController*>(_stateController.Get())});
}

void AccumulatorState::Accumulate(const ResourceStacks& stacks) {
    ++_accumulatedCount;
    if (_accumulatedCount == _preaccumulatedCount) {
        // Restored before the interaction finishes below, so whatever that call sets off already
        // sees the final value.
        Interactable = _interactableBeforeDeliveries;
    }
    if (AccumulateExecutor.TryAccummulate(stacks)) {
        dynamic_cast<IInteractableTarget&>(*_stateController).OnInteractionFinished(1);
    } else {
        AnnounceChange();
    }
    // This runs for completing and partial arrivals alike; the cast skips a null controller or one
    // of another kind.
    if (auto* actor = dynamic_cast<ActorStateController*>(CurrentStateController)) {
        actor->TryAnimate(stacks, AccumulateExecutor);
    }
}

ResourceStacks AccumulatorState::GetNeedResources() const {
    return AccumulateExecutor.GetNeedResources();
}

ResourceStacks AccumulatorState::GetCostResources() const {
    return AccumulateExecutor.GetNeedWithoutPreAccummulateResources();
}

void AccumulatorState::OnHintShown(UIHint& hint) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr || balance->Cost.empty()) {
        return;
    }
    hint.SetType(UIHint::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
    // The row counts deliveries still on their way as missing, since it lists what has not
    // arrived.
    hint.AddRow(UIRowDefinitionNegative{"", GetNeedResources()}).FitToScreen();
}

bool AccumulatorState::TryChangeStateAfterFireworkRocketHit() {
    const ResourceStacks toSend = GetCostResources();
    // Empty also when deliveries under way cover the rest, so a rocket then adds nothing.
    if (toSend.empty()) {
        return false;
    }
    const ResourceStack& drawn = toSend[Engine::Random::Range(0, static_cast<int>(toSend.size()))];
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // All-in delivers the whole cost whatever is left: with a cost of 5 and 2 missing, 5 are
    // handed over and the count stops at 0. Otherwise it is one unit of the drawn kind.
    const ResourceStacks delivery =
        FireworkIncreaseAllIn && balance != nullptr ? balance->Cost : ResourceStacks{{1, drawn.ResourceType}};
    // Both halves are called back to back, so the counters rise together and a rocket never leaves
    // a delivery under way.
    PreAccumulate(delivery);
    Accumulate(delivery);
    // False even when this hit covered the cost; completion has then already gone through
    // OnInteractionFinished inside Accumulate.
    return false;
}

void AccumulatorState::AnnounceChange() {
    _signalBus->Fire(StateChangedSignal{});
    _signalBus->Fire(StateChangedGlobalSignal{dynamic_cast<StateController*>(_stateController.Get())});
}

const ComponentType<AccumulatorState> accumulatorStateType;

}  // namespace Game
