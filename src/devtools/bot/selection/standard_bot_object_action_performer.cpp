#include "devtools/bot/selection/standard_bot_object_action_performer.h"

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/bot_actions.h"
#include "interactables/framework/interactable_target.h"

namespace Game {

void StandardBotObjectActionPerformer::PerformAction(DiContainer& /*level*/, IInteractableTarget& target) {
    // TODO: answer a SwitchRestoreableState with a random Food or Wood, cancel the task of a busy
    // ClampedButtonController, and tap the object that a BlockObjectToggleState blocks, once those kinds are built.
    if (SceneObject* object = target.GetSceneObject()) {
        TapOnMap(*object);
    }
}

void StandardBotObjectActionPerformer::TapOnMap(SceneObject& object) {
    Log::Trace(GameLogTag::Bot, "Autoplay: Click on: " + SceneObjectExtensions::GetScenePath(object));
    BotActions::TapOnMap(*_signalBus, object);
}

}  // namespace Game
