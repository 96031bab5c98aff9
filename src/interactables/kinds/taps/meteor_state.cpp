/*
 * Sets up the ordinary tap series first, then adds the arrival sound and the camera shake.
 */
#include "interactables/kinds/taps/meteor_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "map/cameras/camera_signals.h"

namespace Game {

void MeteorState::Enter() {
    ManyTapState::Enter();
    PlaySound(AudioSettings.OnEnter);
    _signalBus->Fire(CameraShakedSignal{1.0f});
}

const ComponentType<MeteorState> meteorStateType;

}  // namespace Game
