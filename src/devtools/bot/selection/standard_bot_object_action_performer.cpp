#include "devtools/bot/selection/standard_bot_object_action_performer.h"

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/bot_actions.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/chains/block_object_toggle_state.h"
#include "map/tasks/task_manager.h"

namespace Game {

void StandardBotObjectActionPerformer::PerformAction(DiContainer& level, IInteractableTarget& target) {
    // TODO: answer a SwitchRestoreableState with a random Food or Wood, once that kind is built.
    if (auto* button = dynamic_cast<ClampedButtonController*>(&target); button != nullptr && button->IsBusy()) {
        // A held button is let go, as the player's second tap does.
        Log::Trace(GameLogTag::Bot, "Autoplay: Release: " + SceneObjectExtensions::GetScenePath(button->Object()));
        if (const TaskPtr task = level.Resolve<TaskManager>().GetTaskForTarget(*button)) {
            task->SetIgnoreCancel(false);
        }
        level.Resolve<TaskManager>().TryCancelTask(*button, true);
        return;
    }
    if (TapBlockedObject(target)) {
        return;
    }
    if (SceneObject* object = target.GetSceneObject()) {
        TapOnMap(*object);
    }
}

bool StandardBotObjectActionPerformer::TapBlockedObject(IInteractableTarget& target) {
    const auto* controller = dynamic_cast<const StateController*>(&target);
    if (controller == nullptr) {
        return false;
    }
    for (IState* state : controller->GetStates()) {
        if (const auto* toggle = dynamic_cast<const BlockObjectToggleState*>(state)) {
            // The blocked object is made workable and tapped in place of the target.
            StateController* blocked = toggle->GetTargetObject();
            if (blocked == nullptr) {
                return true;
            }
            if (auto* current = dynamic_cast<BaseState*>(blocked->GetCurrentState())) {
                current->SetInteractable(true);
            }
            TapOnMap(blocked->Object());
            return true;
        }
    }
    return false;
}

void StandardBotObjectActionPerformer::TapOnMap(SceneObject& object) {
    Log::Trace(GameLogTag::Bot, "Autoplay: Click on: " + SceneObjectExtensions::GetScenePath(object));
    BotActions::TapOnMap(*_signalBus, object);
}

}  // namespace Game
