#pragma once

#include <map>
#include <optional>

#include "core/prelude.h"
#include "ui/level/attention/goal_attention_icon.h"

namespace Game {

class GoalManager;
class IGoal;
class ILightSystem;
class IGoalTarget;
class StateController;
class SubLevelManager;
struct GoalCreatedSignal;
struct GoalProgressUpdated;

/// Marks the objects that the level's goals point at by their tag: one icon over each target that can say where its
/// icon goes, from the goal's creation until the goal counts that target as done or is met. Each time the smoke opens,
/// the icons over objects still under it are shown faded. On a tall map each stair of the floor shown that leads toward
/// a floor where a pinned object waits wears a pin too, which names the nearest such floor that way.
class GoalAttentionManager final : public Service, public IInitializable, public IDisposable {
public:
    /// Adds icons for the goal's targets that have none yet.
    void OnGoalCreated(const IGoal& goal);
    /// Takes the icons of the targets that the goal has done.
    void OnGoalProgressUpdated(const IGoal& goal);
    /// The icon over a target, or over a stair, or null.
    GoalAttentionIcon* FindIcon(const IGoalTarget& target) const;

    void Initialize() override;
    void Dispose() override;

private:
    /// Whether the goal has counted the target, so that its icon may go.
    static bool IsDoneFor(const IGoal& goal, const IGoalTarget& target);
    /// Fades the icon while the smoke hides its target.
    void ShowWhetherLit(const IGoalTarget& target, GoalAttentionIcon& icon) const;
    void OnLightSystemUpdated();
    /// Puts a pin on each stair of the shown floor that leads toward a floor with pinned objects, and takes the
    /// others.
    void ShowStairPins();
    /// The nearest floor beyond the shown one, down or up, where a pinned object lies.
    std::optional<ESubLevelType> WaitingFloorBeyond(ESubLevelType shown, bool isDown) const;

    std::map<const IGoalTarget*, GoalAttentionIcon*> _instances;
    std::vector<const IGoalTarget*> _tmpCompletedTargets;
    std::map<StateController*, GoalAttentionIcon*> _stairPins;

    InjectOptional<GoalManager> _goalManager;
    InjectOptional<ILightSystem> _lightSystem;
    InjectOptional<SubLevelManager> _subLevelManager;
    Inject<GoalAttentionIcon::Pool> _pool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
