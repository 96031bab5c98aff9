/*
 * Chooses between two taps by the droppable state: outside it the base tap logic runs unchanged,
 * and inside it the tap asks the task manager for a redrop task.
 */
#include "interactables/framework/handlers/droppable_input_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/droppable_target.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void DroppableInputHandler::OnInputDown(SceneObject* target, bool isPriority) {
    if (!_droppableTarget || !_droppableTarget->IsDroppableState()) {
        InputHandler::OnInputDown(target, isPriority);
        return;
    }
    // A drop needs play itself: the tutorial window does not open it.
    if (!CheckAbilityInput() || !IsOwnTarget(target)) {
        return;
    }
    // While this object is itself in hammer mode, the cancel is not sent, as that would end its
    // own mode.
    if (!_isStartHammerBonus) {
        _signalBus->Fire(CancelBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
    }
    _taskManager->TryPushRedropTask(*_taskTarget);
}

void DroppableInputHandler::OnInputOver(SceneObject* /*target*/) {}

}  // namespace Game
