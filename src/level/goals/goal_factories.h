#pragma once

#include "core/prelude.h"
#include "level/goals/goal_base.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class IResourceManager;

/// Whether the goals are the level's, which count, or the menu's briefing copies, which never change.
struct GoalSceneSettings {
    bool IsMenuScene = false;
};

/// Makes event goals for the scene.
class GoalEventFactory final : public Service {
public:
    std::unique_ptr<IGoal> Create(std::string goalEvent, int count, std::vector<IGoalTarget*> targets,
                                  GoalBase::Look look);

private:
    Inject<GoalSceneSettings> _scene;
    Inject<SignalBus> _signalBus;
};

/// Makes count goals for the scene; the level's follow its stock.
class GoalCountFactory final : public Service {
public:
    std::unique_ptr<IGoal> Create(std::vector<IGoalTarget*> targets, int count, EResourceType resourceType,
                                  GoalBase::Look look);

private:
    Inject<GoalSceneSettings> _scene;
    Inject<SignalBus> _signalBus;
    InjectOptional<IResourceManager> _resourceManager;
};

/// Makes task goals for the scene.
class GoalTaskFactory final : public Service {
public:
    std::unique_ptr<IGoal> Create(std::vector<IGoalTarget*> targets, GoalBase::Look look);

private:
    Inject<GoalSceneSettings> _scene;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
