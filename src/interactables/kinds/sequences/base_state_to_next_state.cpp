/*
 * Passes both entry and a finished interaction on to the shared SequenceSteps helpers, with the
 * same chosen target.
 */
#include "interactables/kinds/sequences/base_state_to_next_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/sequences/sequence_steps.h"

namespace Game {

void BaseStateToNextState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_customNextState", _customNextState);
    fields("_customNextStateNumber", _customNextStateNumber);
}

void BaseStateToNextState::Enter() {
    BaseState::Enter();
    // Runs after the base entry, since a skip can leave this state at once.
    SequenceSteps::SkipWhenSilent(*this, *_stateController, _customNextState, _customNextStateNumber);
}

void BaseStateToNextState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Comes last, so the base handles the interaction before the object moves on.
    SequenceSteps::MoveOn(*_stateController, _customNextState, _customNextStateNumber);
}

const ComponentType<BaseStateToNextState> baseStateToNextStateType;

}  // namespace Game
