#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class StateController;

/// The flash of a strength tester that calls for a tap: every `Length` seconds the glow rises and falls, and its
/// object flashes and turns, for as long as the component is enabled.
class HighstrikerHighlightComponent final : public Component {
public:
    float Length = 2;
    /// Kept for the designers' files; the glow's fade follows `Length`.
    float Fade = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    StateController* _stateController = nullptr;
    Tween _sequence;
    Tween _sequence2;
};

}  // namespace Game
