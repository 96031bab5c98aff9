#include "devtools/bot/selection/standard_bot_object_action_performer.h"

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/bot_actions.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "map/tasks/task_manager.h"

namespace Game {

void StandardBotObjectActionPerformer::PerformAction(DiContainer& level, IInteractableTarget& target) {
    // TODO: answer a SwitchRestoreableState with a random Food or Wood, and tap the object that a
    // BlockObjectToggleState blocks, once those kinds are built.
    if (auto* button = dynamic_cast<ClampedButtonController*>(&target); button != nullptr && button->IsBusy()) {
        // A held button is let go, as the player's second tap does.
        Log::Trace(GameLogTag::Bot, "Autoplay: Release: " + SceneObjectExtensions::GetScenePath(button->Object()));
        if (const TaskPtr task = level.Resolve<TaskManager>().GetTaskForTarget(*button)) {
            task->SetIgnoreCancel(false);
        }
        level.Resolve<TaskManager>().TryCancelTask(*button, true);
        return;
    }
    if (SceneObject* object = target.GetSceneObject()) {
        TapOnMap(*object);
    }
}

void StandardBotObjectActionPerformer::TapOnMap(SceneObject& object) {
    Log::Trace(GameLogTag::Bot, "Autoplay: Click on: " + SceneObjectExtensions::GetScenePath(object));
    BotActions::TapOnMap(*_signalBus, object);
}

}  // namespace Game
