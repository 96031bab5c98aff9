#include "devtools/bot/selection/aviability_filter.h"

#include "devtools/bot/selection/bot_target_view.h"
#include "devtools/bot/selection/producer_recall.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/framework/several_worker_state_controller.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/droppable/droppable_producing_building.h"
#include "interactables/kinds/droppable/droppable_producing_provider_state.h"
#include "interactables/kinds/droppable/droppable_state_controller.h"
#include "interactables/kinds/production/producing_building.h"
#include "interactables/kinds/sequences/animation_after_interact_state.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "interactables/kinds/strikes/many_interact_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "interactables/kinds/taps/pickups/meta_resources_base_state.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/taps/tap_shake_objects_state.h"
#include "interactables/kinds/taps/tapable_switch_state.h"
#include "level/sublevels/sub_level_manager.h"

namespace Game {

std::vector<IInteractableTarget*> AviabilityFilter::Filter(DiContainer& level,
                                                           const std::vector<IInteractableTarget*>& targets) {
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        if (IsKept(level, target)) {
            kept.push_back(target);
        }
    }
    return kept;
}

bool AviabilityFilter::IsKept(DiContainer& level, IInteractableTarget* target) {
    const SceneObject* object = target->GetSceneObject();
    if (object == nullptr) {
        return false;
    }
    const Vector3 position = object->GetPosition();
    if (SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y) !=
        level.Resolve<SubLevelManager>().GetSubLevelType()) {
        return false;
    }
    if (dynamic_cast<ResourceTap*>(target)) {
        return true;
    }
    // A tap series needs no worker and no way to it, but only while it takes taps: thawed ice waits to form again.
    if (BotTargetView::CurrentStateAs<ManyTapState>(target)) {
        return target->IsInteractable();
    }
    // Work that the player's taps drive is tapped on while its worker strikes, though it has a task.
    if (const auto* strikes = BotTargetView::CurrentStateAs<ManyInteractState>(target);
        strikes && strikes->IsStarted()) {
        return true;
    }
    if (BotTargetView::CurrentStateAs<AnimationAfterInteractState>(target)) {
        return false;
    }
    if (dynamic_cast<ClampedButtonController*>(target)) {
        return true;
    }
    if (dynamic_cast<DroppableProducingBuilding*>(target) && target->IsInteractable() && target->IsAvailable()) {
        if (BotTargetView::GetTask(level, target) || !ProducerRecall::IsWanted(level, target)) {
            return false;
        }
        const auto* producer = BotTargetView::CurrentStateAs<DroppableProducingProviderState>(target);
        return producer == nullptr || producer->GetCurrentWorkerCount() == 0;
    }
    // A place that takes a dragged worker, as a thirsty flower's watering spot, only while it would take one.
    if (const auto* droppable = dynamic_cast<DroppableStateController*>(target);
        droppable != nullptr && dynamic_cast<DroppableProducingBuilding*>(target) == nullptr) {
        return droppable->IsDroppableState() && target->IsInteractable() && target->IsAvailable() &&
               !BotTargetView::GetTask(level, target) && BotTargetView::HasEnoughFreeWorkers(level, target);
    }
    if (dynamic_cast<ForwardStateController*>(target) && BotTargetView::CurrentStateAs<TapShakeObjectsState>(target) &&
        target->IsInteractable() && !BotTargetView::GetTask(level, target)) {
        return true;
    }
    // A switch that the finger throws, as a turnstile that bars its way again once swung shut, needs no way to it; it
    // is thrown only while the whole crew is free, so that nobody is shut in behind it.
    if (BotTargetView::CurrentStateAs<TapableSwitchState>(target)) {
        return target->IsInteractable() && BotTargetView::IsWholeCrewFree(level, target);
    }
    if (!target->IsInteractable() || !target->IsAvailable()) {
        return false;
    }
    // A kitchen keeps its cook until he is called out, which the bot does once it is stocked enough.
    if (dynamic_cast<ProducingBuilding*>(target) && !ProducerRecall::IsWanted(level, target)) {
        return false;
    }
    if (const TaskPtr task = BotTargetView::GetTask(level, target);
        task && task->GetStatus() != ETaskStatus::Finished) {
        return false;
    }
    if (dynamic_cast<SeveralWorkerStateController*>(target)) {
        return BotTargetView::HasFreeWorkers(level, target, 1);
    }
    if (dynamic_cast<ForwardStateController*>(target) &&
        BotTargetView::CurrentStateAs<MetaResourcesBaseState>(target)) {
        return true;
    }
    // A stair takes the whole crew, however many of it are free now; the trip waits for the rest.
    if (dynamic_cast<StaircaseEntity*>(target)) {
        return true;
    }
    return BotTargetView::HasEnoughFreeWorkers(level, target);
}

}  // namespace Game
