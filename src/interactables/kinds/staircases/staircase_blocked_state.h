#pragma once

#include "interactables/kinds/staircases/staircase_state.h"

namespace Game {

class GoalManager;
class StateController;
struct SubLevelChangedSignal;

/// A staircase that stays shut until every goal object of its own sub-level is done; a tap before then only tells
/// the player so. Once open it stays open, and stops listening.
class StaircaseBlockedState final : public StaircaseState {
public:
    void Enter() override;
    void Exit() override;

private:
    void OnPathChanged();
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    bool AreGoalObjectsDone() const;
    void StopListening();

    Inject<GoalManager> _goalManager;
    /// The goal objects it waits for.
    std::vector<StateController*> _stateControllers;
};

}  // namespace Game
