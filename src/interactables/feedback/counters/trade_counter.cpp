/*
 * Writes a trader's `CountTrading` as text and settles the counter's look once, at construction.
 * Later signals change the text alone, not the renderers or the canvas.
 */
#include "interactables/feedback/counters/trade_counter.h"

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/trade/trader_state_controller.h"

namespace Game {

void TradeCounter::Construct() {
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &TradeCounter::UpdateCount);
    UpdateCount();
    // Everything is switched off first, so that exactly the first bound renderer stays on whatever
    // was enabled in the scene. An empty list is allowed.
    for (SpriteRenderer* renderer : _renderers) {
        renderer->SetEnabled(false);
    }
    if (!_renderers.empty()) {
        _renderers[0]->SetEnabled(true);
    }
    // The number reads the right way round on a mirrored trader.
    if (_parentStateController->Object().GetLocalScale().X < 0) {
        // Two mirrorings cancel out: a trader at X = -1 and a canvas at 0.5 give -1 * -0.5 = 0.5.
        // Running this twice would mirror the number again.
        SceneObject& canvas = _canvas->Object();
        Vector3 scale = canvas.GetLocalScale();
        scale.X = -scale.X;
        canvas.SetLocalScale(scale);
    }
}

void TradeCounter::UpdateCount() {
    _textCounter->SetText(std::to_string(_parentStateController->CountTrading));
}

const ComponentType<TradeCounter> tradeCounterType;

}  // namespace Game
