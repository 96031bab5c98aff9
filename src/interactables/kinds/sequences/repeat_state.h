#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// A state worked a number of times in all: until then each finished interaction sends the object back to an earlier
/// state, and afterwards on to its next state or a chosen one. The count is never reset, so once reached the object
/// never repeats again. Not interactable and with a chosen next state, it is a silent jump.
class RepeatState final : public BaseState {
public:
    int RepeatCount = 0;

    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }

private:
    int _repeatStateNumber = 0;
    bool _customNextState = false;
    int _customNextStateNumber = 0;
    int _currentRepeatCount = 0;
};

}  // namespace Game
