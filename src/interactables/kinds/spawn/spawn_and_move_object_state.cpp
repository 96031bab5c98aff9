/*
 * Spawns a second object out of a worked one and hands all its handling to `_spawn`. A processed
 * stroke or the end of the work calls `Spawn`, and the move-complete signal or a rocket hit then
 * goes to `_spawn` together with the state controller. The signal is heard only between `Enter`
 * and `Exit`.
 */
#include "interactables/kinds/spawn/spawn_and_move_object_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void SpawnAndMoveObjectState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("ResourceDropSettings", _spawn.ResourceDropSettings);
}

void SpawnAndMoveObjectState::Enter() {
    BaseState::Enter();
    _signalBus->Subscribe(this, &SpawnAndMoveObjectState::OnMoveComplete);
}

void SpawnAndMoveObjectState::Exit() {
    BaseState::Exit();
    _signalBus->Unsubscribe(this, &SpawnAndMoveObjectState::OnMoveComplete);
}

void SpawnAndMoveObjectState::OnInteractionProcessed(std::string_view /*event*/) {
    _spawn.Spawn(*_container, *this);
}

void SpawnAndMoveObjectState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Work can end without a stroke having been processed, so the spawn is asked for here as well.
    // After a stroke this is a repeated call.
    _spawn.Spawn(*_container, *this);
}

bool SpawnAndMoveObjectState::TryChangeStateAfterFireworkRocketHit() {
    // The controller would finish the interaction of the state it has moved on to, and so move on twice.
    _spawn.OnRocketHit(*_stateController);
    return false;
}

void SpawnAndMoveObjectState::OnMoveComplete(const FlyingStateControllerMoveCompleteSignal& signal) {
    _spawn.OnMoveComplete(signal, *_stateController);
}

const ComponentType<SpawnAndMoveObjectState> spawnAndMoveObjectStateType;

}  // namespace Game
