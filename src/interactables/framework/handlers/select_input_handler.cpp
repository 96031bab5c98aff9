/*
 * Turns a tap into a hammer strike while hammer mode is on, and otherwise into at most one task.
 * Taps during a worker drag are dropped before either.
 */
#include "interactables/framework/handlers/select_input_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void SelectInputHandler::OnInputDown(SceneObject* target, bool /*isPriority*/) {
    if (!IsTapLetThrough(target) || _isDraged) {
        return;
    }
    if (_isStartHammerBonus) {
        TryApplyHammer();
        return;
    }
    // Fired ahead of the task checks, so the cancel signal goes out even when no task follows.
    _signalBus->Fire(CancelBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
    if (_interactableTarget->IsInteractable() && _taskManager->CheckTaskNotDuplicated(*_taskTarget)) {
        _taskManager->TryPushTask(*_taskTarget, false, false);
    }
}

}  // namespace Game
