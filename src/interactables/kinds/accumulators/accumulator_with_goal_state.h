#pragma once

#include "interactables/kinds/accumulators/accumulator_state.h"

namespace Game {

class IGoalTarget;

/// An accumulator whose completion counts towards a goal of the level: each time the state is left, the object's goal
/// tag is counted once.
class AccumulatorWithGoalState : public AccumulatorState {
public:
    void Exit() override;

private:
    Inject<IGoalTarget> _goalTarget;
};

}  // namespace Game
