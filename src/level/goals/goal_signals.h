#pragma once

#include <string>

// The goals' signals. The project's window manager declares the four that the panel and the windows follow; the goal
// installer declares `GoalEventSignal` in the level scene.

namespace Game {

class IGoal;
class IGoalTarget;

/// One occurrence of a named goal event. Level objects send their own goal tag and themselves.
struct GoalEventSignal {
    std::string String;
    IGoalTarget* GoalTarget = nullptr;
    /// A hidden goal shows on it.
    bool UnHideHidden = true;
};

/// A goal's remaining count or its visibility changed.
struct GoalProgressUpdated {
    IGoal* Goal = nullptr;
};

struct GoalCreatedSignal {
    IGoal* Goal = nullptr;
};

/// A current goal completed and left the current goals.
struct GoalCompleteSignal {
    IGoal* Goal = nullptr;
};

/// The last current goal completed.
struct AllGoalsCompletedSignal {};

}  // namespace Game
