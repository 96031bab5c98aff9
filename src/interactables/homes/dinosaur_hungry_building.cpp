/*
 * Runs a den whose dinosaurs are woken and fed together. Finished work leads to WakeUp, which
 * feeds them and sets the flag for Tick to watch for the next time they are all hungry.
 * OnInteractionFinished does not call the inherited version, so neither an upgrade nor a new
 * worker follows.
 */
#include "interactables/homes/dinosaur_hungry_building.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/state_capabilities.h"
#include "workers/ai/hungry_provider.h"

namespace Game {

void DinosaurHungryBuilding::Describe(Fields& fields) {
    SleepingWorkerBuilding::Describe(fields);
    fields("_dinoSleepObject", _sleepObject);
}

bool DinosaurHungryBuilding::IsHungry() const {
    // One worker without a hunger provider makes the answer false for the whole den, which then
    // cannot be tapped.
    return std::ranges::all_of(GetWorkers(), [](IWorker* worker) {
        const IHungryProvider* hunger = HungerOf(worker);
        return hunger != nullptr && hunger->IsHungry();
    });
}

bool DinosaurHungryBuilding::IsReadyToFeed() const {
    return IsHungry() && IsTargetAvailable() && !_whilePlayAnimation;
}

bool DinosaurHungryBuilding::IsInteractable() const {
    return SleepingWorkerBuilding::IsInteractable() && IsReadyToFeed();
}

bool DinosaurHungryBuilding::IsShowingHint() const {
    return SleepingWorkerBuilding::IsShowingHint() && IsReadyToFeed();
}

bool DinosaurHungryBuilding::IsShowingOutline() const {
    return GetAviabilityHandler().IsFrozenAvailable() && IsReadyToFeed();
}

void DinosaurHungryBuilding::OnInteractionFinished(int multiplier) {
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionFinished, multiplier);
    WakeUp();
}

void DinosaurHungryBuilding::Tick() {
    SleepingWorkerBuilding::Tick();
    if (_isCheckHungry && IsHungry()) {
        // Cleared so that one hungry spell is announced once and not on every tick; WatchForSleep
        // sets it again after the next release.
        _isCheckHungry = false;
        FireInteractionFinished();
        ShowSleeper(true);
    }
}

const ComponentType<DinosaurHungryBuilding> dinosaurHungryBuildingType;

}  // namespace Game
