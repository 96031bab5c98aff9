#pragma once

#include "core/prelude.h"

namespace Engine {
class Canvas;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Game {

class TraderStateController;

/// Writes how many trades a trader has left. It refreshes when a trade is finished, not when one is counted elsewhere.
class TradeCounter final : public Component {
public:
    void UpdateCount();

protected:
    void Construct() override;

private:
    Inject<TraderStateController> _parentStateController;
    Inject<Text> _textCounter{"CounterText"};
    Inject<SignalBus> _signalBus;
    Inject<Canvas> _canvas{"CounterCanvas"};
    InjectAll<SpriteRenderer> _renderers{"CounterRenderers"};
};

}  // namespace Game
