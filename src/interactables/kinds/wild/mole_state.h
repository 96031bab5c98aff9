#pragma once

#include "interactables/kinds/taps/tapable_state.h"

namespace Game {

/// One appearance of a mole at its hole. It grows out of the ground over its interaction time, and shrinks back
/// into it over the same time while a worker deals with it; a tap sends it away at once.
class MoleState final : public TapableState {
public:
    enum class EState { AboveAGround, Buried, Burying, Underground, Unearthed, Unearthing };

    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    /// The `Finish` sound; the mole stands at full size again for its next appearance.
    void OnInteractionFinished(int multiplier) override;

    EState GetState() const { return _state; }

private:
    float InteractionTime() const;
    void Grow();
    void Shrink();
    void TakeScale();

    /// Scale change a second.
    float _stepScale = 0;
    /// The size to return to.
    Vector3 _scale{1, 1, 1};
    EState _state = EState::AboveAGround;
};

}  // namespace Game
