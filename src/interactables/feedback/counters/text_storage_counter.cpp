/*
 * Turns a controller's remaining supply into a number and writes it as text. A storage reports its
 * own remainder, while for a forward-moving object it is worked out from the states still ahead
 * and the gift of the current one. The mode chooses between units and portions, and both signals
 * trigger a full recount.
 */
#include "interactables/feedback/counters/text_storage_counter.h"

#include <optional>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/trade/storage_state_controller.h"

namespace Game {

namespace {

/// The states ahead of the current one, while the current one gives something; nothing otherwise.
std::optional<int> GetStatesAheadWithGift(const ForwardStateController& controller, int& giftCount) {
    // Any link of this chain may be null: no current state, no base capability or no balance
    // settings. Each step passes the null on, so one test below covers them all, along with an
    // empty gift list.
    const IState* state = controller.GetCurrentState();
    const BaseState* base = state != nullptr ? state->GetCapabilities().Base : nullptr;
    const Game::BalanceSettings* balance = base != nullptr ? base->GetBalanceSettings() : nullptr;
    if (balance == nullptr || balance->Give.empty()) {
        return std::nullopt;
    }
    // Written only on success; callers start it at 0. Only the first entry of `Give` is counted.
    giftCount = balance->Give.front().ResourceCount;
    // The current state is not counted: with 5 states and index 1, 5 - 1 - 1 = 3 are ahead, and on
    // the last state 0.
    return controller.GetStatesCount() - controller.GetCurrentStateIndex() - 1;
}

std::optional<int> CountOf(const StateController& controller, TextStorageCounter::ECountMode mode) {
    const bool isStacks = mode == TextStorageCounter::ECountMode::Stacks;
    // The kind of controller is found at run time, with storage tried first. Any other kind yields
    // no count, which differs from a count of 0.
    if (const auto* storage = dynamic_cast<const StorageStateController*>(&controller)) {
        return isStacks ? storage->GetRestStacksCount() : storage->GetRestCount();
    }
    if (const auto* forward = dynamic_cast<const ForwardStateController*>(&controller)) {
        return isStacks ? TextStorageCounter::GetRestStacksCountFromForwardStateController(*forward)
                        : TextStorageCounter::GetRestCountFromForwardStateController(*forward);
    }
    return std::nullopt;
}

}  // namespace

int TextStorageCounter::GetRestCountFromForwardStateController(const ForwardStateController& controller) {
    int gift = 0;
    const std::optional<int> ahead = GetStatesAheadWithGift(controller, gift);
    // Assumes that each state ahead gives as much as the current one: 3 states ahead with a gift
    // of 4 make 12.
    return ahead ? *ahead * gift : 0;
}

int TextStorageCounter::GetRestStacksCountFromForwardStateController(const ForwardStateController& controller) {
    int gift = 0;
    return GetStatesAheadWithGift(controller, gift).value_or(0);
}

void TextStorageCounter::Construct() {
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &TextStorageCounter::UpdateCount);
    _signalBus->Subscribe<StateChangedSignal>(this, &TextStorageCounter::UpdateCount);
    UpdateCount();
}

void TextStorageCounter::UpdateCount() {
    // Without a count the text is left as it was, whereas a count of 0 is written as "0".
    if (const std::optional<int> count = CountOf(*_parentStateController, *_countMode)) {
        _text->SetText(std::to_string(*count));
    }
}

const ComponentType<TextStorageCounter> textStorageCounterType;

}  // namespace Game
