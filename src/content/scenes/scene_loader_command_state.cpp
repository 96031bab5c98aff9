/*
 * Runs the screen and signal steps of a scene switch: the fades start a transition and then poll
 * for its end, while the unload step only fires its signal.
 */
#include "content/scenes/scene_loader_command_state.h"

#include "content/scenes/scene_signals.h"
#include "content/transitions/transition_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scenes.h"

namespace Game {

void CommandStateFadeIn::Start() {
    // The scene active at this moment decides on the card, which is put up before the fade begins.
    if (_transitionManager->IsCardScene(Scenes::GetActive().Name)) {
        _transitionManager->CoverWithCard();
    }
    _transitionManager->Fade(1);
}

bool CommandStateFadeIn::IsComplete() const {
    return _transitionManager->IsTransitionsCompleted();
}

void CommandStateUnload::Start() {
    _signalBus->Fire<SceneUnloadSignal>();
}

void CommandStateFadeOut::Start() {
    _transitionManager->Fade(0);
}

bool CommandStateFadeOut::IsComplete() const {
    return _transitionManager->IsTransitionsCompleted();
}

}  // namespace Game
