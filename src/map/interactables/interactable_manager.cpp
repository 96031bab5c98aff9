/*
 * Keeps the level's list of objects from their created and destroyed signals, heard between
 * Initialize and Dispose. The first droppable object sets a flag and is announced; the flag is not
 * cleared when that object goes, so no later one is announced again.
 */
#include "map/interactables/interactable_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/droppable_target.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void InteractableManager::Initialize() {
    _signalBus->Subscribe(this, &InteractableManager::OnInteractableCreated);
    _signalBus->Subscribe(this, &InteractableManager::OnInteractableDestroyed);
}

void InteractableManager::Dispose() {
    _signalBus->Unsubscribe(this, &InteractableManager::OnInteractableCreated);
    _signalBus->Unsubscribe(this, &InteractableManager::OnInteractableDestroyed);
}

void InteractableManager::OnInteractableCreated(const InteractableCreatedSignal& signal) {
    _interactableTargets.push_back(signal.InteractableTarget);
    if (_isDroppableTargets || dynamic_cast<IDroppableTarget*>(signal.InteractableTarget) == nullptr) {
        return;
    }
    // Set before firing, so that a listener that asks IsDroppableTargets already gets true.
    _isDroppableTargets = true;
    _signalBus->Fire(DroppableTargetCreatedSignal{signal.InteractableTarget});
}

void InteractableManager::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    const auto found = std::ranges::find(_interactableTargets, signal.InteractableTarget);
    // An object that is not listed is ignored; erasing keeps the others in order.
    if (found != _interactableTargets.end()) {
        _interactableTargets.erase(found);
    }
}

}  // namespace Game
