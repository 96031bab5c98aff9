/*
 * Lets the current state say whether it can be worked and take the finished interaction, then
 * moves the building one state on unless it already stands at `MaximumState`.
 */
#include "interactables/kinds/production/resource_building_with_worker.h"

#include "engine/scene/component_type.h"

namespace Game {

void ResourceBuildingWithWorker::UpdateState() {
    ClampMaximumState();
}

bool ResourceBuildingWithWorker::IsInteractable() const {
    return Ask(&StateCapabilities::Interactable, &IInteractableTarget::IsInteractable, false);
}

void ResourceBuildingWithWorker::OnInteractionFinished(int multiplier) {
    // The finish must go out before the move, while the level that was worked is still the current
    // one.
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionFinished, multiplier);
    if (!IsLastState()) {
        NextState();
    }
}

const ComponentType<ResourceBuildingWithWorker> resourceBuildingWithWorkerType;

}  // namespace Game
