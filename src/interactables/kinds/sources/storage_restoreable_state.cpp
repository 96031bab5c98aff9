/*
 * Reuses the restore cycle for a source whose look stays fixed and whose restore begins on
 * entering the state.
 */
#include "interactables/kinds/sources/storage_restoreable_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "level/feedback/restoreable_signals.h"
#include "level/states/game_manager.h"

namespace Game {

void StorageRestoreableState::Init() {
    RestoreableState::Init();
    // Cleared after the base Init, which may still show step 0; later ShowStep calls then find
    // nothing to switch.
    _childObjects.clear();
}

void StorageRestoreableState::Enter() {
    RestoreableState::Enter();
    if (_gameManager->GetCurrentState() == GameState::Gameplay) {
        SetRestore();
    }
}

void StorageRestoreableState::Exit() {
    RestoreableState::Exit();
    // Ends the bar of a restore still under way.
    _signalBus->Fire(RestoreableStopRestoreSignal{this});
}

const ComponentType<StorageRestoreableState> storageRestoreableStateType;

}  // namespace Game
