#pragma once

#include <functional>

#include "interactables/framework/base_state.h"

namespace Game {

class FXFlyingGoalManager;
class GoalEffectMapEntity;
class IGoalTarget;

/// The state after a goal object's working state: reached, or worked, it tells the level's goals that the object is
/// done. It may count an event goal at once, fly a goal icon to the counter and count when the icon arrives, and fly
/// one icon for each resource the state before it gave.
class GoalProviderState final : public BaseState {
public:
    bool IsGoalEvent = false;
    bool IsGoalDropInUi = false;
    /// False: it counts when a worker's interaction on it finishes.
    bool CountOnEnter = true;
    /// Map effects played when the goal is counted.
    std::vector<GoalEffectMapEntity*> GoalCompleteEffects;

    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;

    void CountGoal();

protected:
    void Construct() override;

private:
    /// Icons start 0.25 s apart, the first at once; each one's arrival runs the action, when there is one.
    void DropGoal(const std::string& goalTag, int count, std::function<void()> action);
    void FireGoalEvent(const std::string& goalTag);

    int _count = 0;
    InjectOptional<FXFlyingGoalManager> _fxFlyingGoalManager;
    Inject<IGoalTarget> _goalTarget;
};

}  // namespace Game
