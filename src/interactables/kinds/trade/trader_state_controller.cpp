/*
 * Counts trades down and, at zero, either moves to the next state or leaves the path. The count
 * falls when an interaction finishes and when ForceDecreaseCount is called; both ways end in
 * FinishTrading, but the half-way step belongs to the first alone.
 */
#include "interactables/kinds/trade/trader_state_controller.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "level/feedback/ui_hint.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

void TraderStateController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("CountTrading", CountTrading);
    fields("SwitchToNextStateAfterFinish", SwitchToNextStateAfterFinish);
}

void TraderStateController::Initialize() {
    StateController::Initialize();
    // Rounds down and stays fixed afterwards: 5 trades give 2, so the third finished interaction
    // takes the half-way step and the fifth ends the trading.
    _halfCount = CountTrading / 2;
}

void TraderStateController::OnInteractionFinished(int multiplier) {
    // Lowered before the base call, so anything the base triggers reads the new count.
    CountTrading -= 1;
    StateController::OnInteractionFinished(multiplier);
    // A single trade is both the half-way point and the end: the trader takes both steps.
    if (CountTrading == _halfCount) {
        NextState();
    }
    if (CountTrading == 0) {
        FinishTrading();
    }
}

void TraderStateController::ForceDecreaseCount() {
    // A count of 0 stays there, so trading is not finished twice. While a task targets this trader
    // nothing is taken off here, as its finished interaction lowers the count itself.
    if (CountTrading == 0 || GetTaskManager().GetTaskForTarget(*this) != nullptr) {
        return;
    }
    CountTrading -= 1;
    if (CountTrading == 0) {
        FinishTrading();
    }
}

void TraderStateController::FinishTrading() {
    if (SwitchToNextStateAfterFinish) {
        NextState();
    } else {
        DetachFromPath();
    }
}

ResourceStacks TraderStateController::GetAllConsumedResources() const {
    ResourceStacks consumed;
    for (const ResourceStack& stack : StateController::GetAllConsumedResources()) {
        // Scales the base's stacks by the trades left, so the demand shrinks with each trade and
        // has zero amounts at the end.
        consumed.push_back(stack * CountTrading);
    }
    return consumed;
}

bool TraderStateController::IsInteractableOrWorking() const {
    return StateController::IsInteractableOrWorking() && IsAvailable();
}

void TraderStateController::OnHintShown(UIHint& hint) {
    if (CountTrading > 0) {
        StateController::OnHintShown(hint);
    } else {
        hint.FadeVeryFastOut();
    }
}

const ComponentType<TraderStateController> traderStateControllerType;

}  // namespace Game
