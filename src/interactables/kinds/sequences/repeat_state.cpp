/*
 * Sends the object back to a chosen state after each finished interaction until RepeatCount is
 * reached, then moves it on through SequenceSteps.
 */
#include "interactables/kinds/sequences/repeat_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/sequences/sequence_steps.h"

namespace Game {

void RepeatState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("RepeatCount", RepeatCount);
    fields("_repeatStateNumber", _repeatStateNumber);
    fields("_customNextState", _customNextState);
    fields("_customNextStateNumber", _customNextStateNumber);
}

void RepeatState::Enter() {
    BaseState::Enter();
    SequenceSteps::SkipWhenSilent(*this, *_stateController, _customNextState, _customNextStateNumber);
}

void RepeatState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Enter leaves this count alone, so it survives the trips back. With RepeatCount 3, two
    // finishes repeat and the third moves on; with 1 or less, the first does.
    ++_currentRepeatCount;
    if (_currentRepeatCount < RepeatCount) {
        _stateController->SetState(_repeatStateNumber);
    } else {
        SequenceSteps::MoveOn(*_stateController, _customNextState, _customNextStateNumber);
    }
}

const ComponentType<RepeatState> repeatStateType;

}  // namespace Game
