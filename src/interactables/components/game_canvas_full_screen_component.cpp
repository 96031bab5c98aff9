/*
 * Links two signals on the bus: when InteractionFinishedSignal arrives, Fire sends a fade request
 * filled from the described fields. It keeps no record of a running fade, so two finishes in quick
 * succession send two requests.
 */
#include "interactables/components/game_canvas_full_screen_component.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/components/full_screen_fade_signal.h"
#include "interactables/framework/object_signals.h"

namespace Game {

void GameCanvasFullScreenComponent::Describe(Fields& fields) {
    fields("_sprite", _sprite);
    fields("_fadeInDuration", _fadeInDuration);
    fields("_fadeWaitDuration", _fadeWaitDuration);
    fields("_fadeOutDuration", _fadeOutDuration);
}

void GameCanvasFullScreenComponent::Construct() {
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &GameCanvasFullScreenComponent::Fire);
}

// Takes no signal, so other code can call it directly for the same effect. With the default fields
// the three phases last 0.25 + 0.25 + 0.25 = 0.75 seconds.
void GameCanvasFullScreenComponent::Fire() {
    _signalBus->Fire(GameCanvasFullScreenFadeEffectSignal{.Sprite = _sprite,
                                                          .FadeInDuration = _fadeInDuration,
                                                          .FadeWaitDuration = _fadeWaitDuration,
                                                          .FadeOutDuration = _fadeOutDuration});
}

const ComponentType<GameCanvasFullScreenComponent> gameCanvasFullScreenComponentType;

}  // namespace Game
