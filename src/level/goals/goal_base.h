#pragma once

#include "core/prelude.h"
#include "level/goals/goal.h"

namespace Game {

struct BonusAppliedSignal;

/// What all kinds of goal keep: the icon, the size, the hidden flag and the targets found for its tags.
class GoalBase : public IGoal, public Owner {
public:
    struct Look {
        std::string Icon;
        EGoalMultiplier Multiplier = EGoalMultiplier::Small;
        bool IsHidden = false;
    };

    bool IsCompleteTarget(const IGoalTarget& /*target*/) const override { return false; }
    bool HasTarget(const IGoalTarget& /*target*/) const override { return false; }
    std::vector<IGoalTarget*> GetAliveGoalTargets() const override { return _aliveGoalTargets; }
    const std::vector<IGoalTarget*>& GetGoalTargets() const override { return _goalTargets; }
    const std::string& GetGoalIcon() const override { return _icon; }
    const std::string& GetId() const override { return _icon; }
    EGoalMultiplier GetGoalMultiplier() const override { return _multiplier; }
    bool IsHidden() const override { return _hidden; }
    /// Only the flag: the level's goals also tell the panel.
    void Visible(bool sendUpdate) override;

protected:
    GoalBase(std::vector<IGoalTarget*> targets, Look look);

    /// Drops every entry of the first counting target on the object; true when there was one.
    bool RemoveAliveTarget(const Engine::SceneObject& object);
    /// Drops every entry of that target, matched by identity: its object may be gone already.
    bool RemoveAliveTarget(const IGoalTarget& target);
    /// The object that a hammer strike or a firework rocket finished, when the bonus was one of those two.
    static const Engine::SceneObject* FinishingBonusTarget(const BonusAppliedSignal& signal);

    std::string _icon;
    EGoalMultiplier _multiplier;
    bool _hidden;
    std::vector<IGoalTarget*> _goalTargets;
    std::vector<IGoalTarget*> _aliveGoalTargets;
};

}  // namespace Game
