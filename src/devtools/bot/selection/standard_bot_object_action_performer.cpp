#include "devtools/bot/selection/standard_bot_object_action_performer.h"

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/bot_actions.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/chains/block_object_toggle_state.h"

namespace Game {

void StandardBotObjectActionPerformer::PerformAction(DiContainer& /*level*/, IInteractableTarget& target) {
    // TODO: answer a SwitchRestoreableState with a random Food or Wood, and cancel the task of a busy
    // ClampedButtonController, once those kinds are built.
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
