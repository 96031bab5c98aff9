#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class BaseState;
class LocalizationSystem;

/// Over a ticket object while its worker waits for the player's tap: a marker swings from side to side, and a badge
/// shows the multiplier that a tap now would give, wobbling harder the higher it is.
class MultiplyBar final : public Component {
public:
    using Pool = CanvasHolderPool<MultiplyBar, BaseState*>;

    Engine::RectTransform* Tap = nullptr;
    Engine::RectTransform* Multiply = nullptr;
    Engine::Text* MultiplyText = nullptr;

    void Reinitialize(BaseState* state);
    void OnSpawn(BaseState* state) { Reinitialize(state); }
    void OnDespawn();
    void SetMultiplier(int mult);
    int GetMultiplier() const { return _currentMultiplier; }
    /// -1 at the left end of the swing, 1 at the right.
    void SetTap(float value);
    /// Nothing sets a callback yet, so a tap on the bar itself does nothing.
    void OnButtonTap();

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnLateUpdate() override { _place.Follow(); }

private:
    void Wobble(int mult);

    Inject<LocalizationSystem> _localizationSystem;
    Engine::RectTransform* _rectTransform = nullptr;
    /// Half the marker's travel.
    float _width = 0;
    int _currentMultiplier = 0;
    std::function<void()> _currentCallback;
    Engine::TweenSequence _sequence;
    WorldPoint _place;
};

}  // namespace Game
