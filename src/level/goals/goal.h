#pragma once

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class IGoalTarget;

/// How large a goal's icon shows on the panel.
enum class EGoalMultiplier { Small = 1, Medium = 2, Big = 3 };

/// One goal of a level, as the panel, the windows and the win read it.
class IGoal {
public:
    virtual ~IGoal() = default;

    // Counting.
    /// The goal's size: the units, the events, or the objects to finish.
    virtual int GetTotalCount() const = 0;
    /// What is still missing.
    virtual int GetCurrentCount() const = 0;
    virtual bool IsComplete() const = 0;

    // Targets.
    /// A task goal's target that is done; false for the other kinds.
    virtual bool IsCompleteTarget(const IGoalTarget& target) const = 0;
    /// The target is one of a task goal's; false for the other kinds.
    virtual bool HasTarget(const IGoalTarget& target) const = 0;
    /// Drops the first counting target on that scene object, every entry of it; true when one was found.
    virtual bool RemoveTarget(const Engine::SceneObject& object) = 0;
    /// A copy of the targets not yet done.
    virtual std::vector<IGoalTarget*> GetAliveGoalTargets() const = 0;
    /// Every target, as found when the goal was made.
    virtual const std::vector<IGoalTarget*>& GetGoalTargets() const = 0;

    // Looks.
    virtual const std::string& GetGoalIcon() const = 0;
    /// An event goal's event, or the icon of the other kinds.
    virtual const std::string& GetId() const = 0;
    virtual EGoalMultiplier GetGoalMultiplier() const = 0;
    virtual bool IsHidden() const = 0;
    /// Shows a hidden goal; with `sendUpdate` the panel hears of it.
    virtual void Visible(bool sendUpdate) = 0;
};

}  // namespace Game
