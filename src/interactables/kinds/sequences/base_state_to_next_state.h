#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// A state that moves its object on by itself after a finished interaction: to the next state or to a chosen one.
/// Not interactable and with a chosen next state, it is a silent jump.
class BaseStateToNextState final : public BaseState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }

private:
    bool _customNextState = false;
    int _customNextStateNumber = 0;
};

}  // namespace Game
