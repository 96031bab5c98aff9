/*
 * Marks a worker's passage at one mouth. `OnEnter` and `OnExit` are run by `TeleporterController`
 * through the callbacks that it hands to its walk, apart from the state's own `Enter` and `Exit`.
 */
#include "interactables/kinds/teleports/teleport_base_state.h"

#include "engine/scene/component_type.h"
#include "interactables/kinds/teleports/teleport_effects.h"

namespace Game {

const ComponentType<TeleportBaseState> teleportBaseStateType;

void TeleportBaseState::OnEnter() {
    TeleportEffects::PlayStart(FXSettings, AudioSettings, GetPosition(), _fxPlayer.Get(), *_audioManager);
}

void TeleportBaseState::OnExit() {
    TeleportEffects::PlayFinish(FXSettings, AudioSettings, GetPosition(), _fxPlayer.Get(), *_audioManager);
}

}  // namespace Game
