#include "interactables/kinds/production/building/production_finished_state.h"

#include "engine/scene/component_type.h"
#include "fx/floating/fx_floating_resources_manager.h"

namespace Game::Buildings {

void ProductionFinishedState::OnInteractionFinished(int /*multiplier*/) {
    // The product goes home with the worker, so the base finish, which would also drop it here, is not run.
    _isInteractaion = false;
    if (_fxFloatingResourcesManager) {
        _fxFloatingResourcesManager->SpendResources(GetPosition(), GetProvidedResources());
    }
}

const ComponentType<ProductionFinishedState> productionFinishedStateType;

}  // namespace Game::Buildings
