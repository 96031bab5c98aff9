/*
 * Fixes which set a random source reports for the level's difficulty, and hands over the resource
 * that was drawn. A finished interaction grants a meta resource directly, lets the base class
 * finish, and then announces what was taken. GetDropResources describes the same resource as an
 * ordinary drop, and has none for a meta resource.
 */
#include "interactables/kinds/random/random_source_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/random/meta_resource_gift.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/pickups/level_time_booster_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

// Needs initialized level settings and at least one entry in RandomSets: the index is clamped to
// the last set, but is still 0 for an empty list.
void RandomSourceState::TakeDifficulty() {
    _signalBus->Unsubscribe<LevelSettingsInitializedSignal>(this);
    _currentDifficulty = _difficultyManager->GetResourceAssistLevel(_levelSettingsManager->GetLevelSettings());
    const int set = RandomDraw::ClampedSetIndex(_currentDifficulty, static_cast<int>(RandomSets.size()));
    _providedResources = RandomDraw::GetStacks(RandomSets[static_cast<size_t>(set)]);
}

void RandomSourceState::OnInteractionFinished(int multiplier) {
    // The resource taken now; the base finish draws the next one.
    const ResourceStack taken = _currentResource;
    if (!_isDropEffect && _fxFloatingResourcesManager) {
        _fxFloatingResourcesManager->DropResources(Object().GetPosition(), {taken}, false);
    }
    // A controller that is not a task target gets no gift, and the rest of the finish goes on.
    if (const auto* target = dynamic_cast<const ITaskTarget*>(_stateController.Get())) {
        GiveMetaResource(taken, Object().GetPosition(), *target, *_taskManager, *_levelTimeBoosterManager, *_signalBus);
    }
    RestoreableState::OnInteractionFinished(multiplier);
    // Carries the saved copy, since _currentResource may already hold the next draw.
    _signalBus->Fire(
        DroppedResourcesCollectedSignal{dynamic_cast<IInteractableTarget*>(_stateController.Get()), taken});
}

std::optional<DropResources> RandomSourceState::GetDropResources() {
    if (ResourceDescription::IsMetaResource(_currentResource.ResourceType)) {
        return std::nullopt;
    }
    ResourceStack stack = _currentResource;
    // Only additions of the drawn type count: a stack of 3 with an addition of 2 of its own type
    // becomes 5, and other types are passed over.
    for (const ResourceStack& addition : IsAdditionalResources() ? GetAdditionalResources() : ResourceStacks{}) {
        if (addition.ResourceType == stack.ResourceType) {
            stack.ResourceCount += addition.ResourceCount;
        }
    }
    return Game::DropResources{
        .ResourceStacks = {stack}, .AdditionalResources = IsAdditionalResources(), .IsDropEffect = _isDropEffect};
}

}  // namespace Game
