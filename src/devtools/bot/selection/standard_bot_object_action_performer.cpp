#include "devtools/bot/selection/standard_bot_object_action_performer.h"

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/bot_actions.h"
#include "engine/application/frame_meter.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/chains/block_object_toggle_state.h"
#include "interactables/kinds/choice/switch_restoreable_state.h"
#include "interactables/kinds/droppable/droppable_producing_building.h"
#include "interactables/kinds/droppable/droppable_state_controller.h"
#include "map/tasks/task_manager.h"
#include "ui/level/choice/ui_selectable_resources_manager.h"

namespace Game {

namespace {

/// What the bot chose, told as part of its choosing, which the frame meter leaves out of the game's logic.
void TellChoice(const std::string& what, const SceneObject& object) {
    const Engine::FrameMeter::StandInSpan telling;
    Log::Trace(GameLogTag::Bot, what + SceneObjectExtensions::GetScenePath(object));
}

}  // namespace

void StandardBotObjectActionPerformer::PerformAction(DiContainer& level, IInteractableTarget& target) {
    if (auto* button = dynamic_cast<ClampedButtonController*>(&target); button != nullptr && button->IsBusy()) {
        // A held button is let go, as the player's second tap does.
        TellChoice("Autoplay: Release: ", button->Object());
        if (const TaskPtr task = level.Resolve<TaskManager>().GetTaskForTarget(*button)) {
            task->SetIgnoreCancel(false);
        }
        level.Resolve<TaskManager>().TryCancelTask(*button, true);
        return;
    }
    if (TapBlockedObject(target) || DropWorker(level, target)) {
        return;
    }
    if (SceneObject* object = target.GetSceneObject()) {
        TapOnMap(*object);
        AnswerChoice(level, target);
    }
}

void StandardBotObjectActionPerformer::AnswerChoice(DiContainer& level, IInteractableTarget& target) {
    const auto* controller = dynamic_cast<const StateController*>(&target);
    auto* state =
        controller != nullptr ? dynamic_cast<SwitchRestoreableState*>(controller->GetCurrentState()) : nullptr;
    auto* panels = level.TryResolve<UISelectableResourcesManager>();
    UISelectableResources* panel = state != nullptr && panels != nullptr ? panels->FindPanel(*state) : nullptr;
    if (panel == nullptr) {
        return;
    }
    // Any of the offered kinds, through the panel's own buttons; a panel without one is dismissed.
    const std::vector<UISelectableResourcesButton*> buttons = panel->GetButtons();
    if (buttons.empty()) {
        panel->Dismiss();
        return;
    }
    UISelectableResourcesButton& chosen = *buttons[Random::Range(0, static_cast<int>(buttons.size()))];
    TellChoice(Format("Autoplay: Choose {0} at: ", chosen.GetType()), controller->Object());
    chosen.Press();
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

bool StandardBotObjectActionPerformer::DropWorker(DiContainer& level, IInteractableTarget& target) {
    auto* droppable = dynamic_cast<DroppableStateController*>(&target);
    if (droppable == nullptr || dynamic_cast<DroppableProducingBuilding*>(&target) != nullptr) {
        return false;
    }
    // A tap does nothing here: the player drags a free worker onto it, and the drop orders its task.
    TellChoice("Autoplay: Drop a worker on: ", droppable->Object());
    level.Resolve<TaskManager>().TryPushTask(*droppable, false, true);
    return true;
}

void StandardBotObjectActionPerformer::TapOnMap(SceneObject& object) {
    TellChoice("Autoplay: Click on: ", object);
    BotActions::TapOnMap(*_signalBus, object);
}

}  // namespace Game
