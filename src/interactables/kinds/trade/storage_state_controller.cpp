/*
 * Counts portions down and moves to the next look at the half-way count and at zero. Initialize
 * fixes the half-way count from the starting Count, and later takes are compared with it. The
 * queries multiply the current gift by the portions left, so they shrink with each counted take.
 */
#include "interactables/kinds/trade/storage_state_controller.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"

namespace Game {

void StorageStateController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("ActiveFromState", ActiveFromState);
    fields("Count", Count);
    fields("CustomHalfCount", CustomHalfCount);
}

void StorageStateController::Initialize() {
    // Integer division rounds down: a Count of 5 gives 2, so the half-way look starts with the
    // third take.
    _halfResourceCount = CustomHalfCount != 0 ? CustomHalfCount : Count / 2;
    if (ActiveFromState < StartState || ActiveFromState > GetStatesCount()) {
        ActiveFromState = StartState;
    }
    StateController::Initialize();
}

void StorageStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
    if (GetCurrentStateIndex() < ActiveFromState) {
        return;
    }
    const int before = Count;
    Count -= 1;
    // Both tests use the count before the take: from 5, the takes that leave 2 and 0 move on. A
    // Count of 1 with no custom half meets both tests at once and still takes one step.
    const bool isEmpty = before == 1;
    const bool isHalf = before == _halfResourceCount + 1;
    if (isEmpty || isHalf) {
        NextState();
    }
}

ResourceStacks StorageStateController::GetGiveResources() const {
    ResourceStacks held;
    for (const ResourceStack& stack : StateController::GetGiveResources()) {
        held.push_back(stack * Count);
    }
    return held;
}

void StorageStateController::ToEndState() {
    // Emptied before the loop, so whatever reacts to the state changes already finds no portions
    // left.
    Count = 0;
    while (GetCurrentStateIndex() < GetStatesCount() - 1) {
        Tell(&StateCapabilities::Win, &IWinProvider::ToEndState);
        NextState();
    }
}

const ResourceStacks* StorageStateController::GetCurrentGive() const {
    const BaseState* state = Current().Base;
    const Game::BalanceSettings* balance = state != nullptr ? state->GetBalanceSettings() : nullptr;
    if (balance == nullptr || balance->Give.empty()) {
        return nullptr;
    }
    return &balance->Give;
}

int StorageStateController::GetRestStacksCount() const {
    return GetCurrentGive() != nullptr ? Count : 0;
}

int StorageStateController::GetRestCount() const {
    const ResourceStacks* give = GetCurrentGive();
    // GetCurrentGive returns null for an empty gift, so front() is valid here. A first stack of 3
    // with 4 portions left gives 12.
    return give != nullptr ? give->front().ResourceCount * Count : 0;
}

const ComponentType<StorageStateController> storageStateControllerType;

}  // namespace Game
