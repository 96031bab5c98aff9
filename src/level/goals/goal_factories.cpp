/*
 * Chooses, on each Create call, between a menu goal and a live one by the scene's IsMenuScene
 * flag. Live goals are handed the signal bus, and a count goal the resource manager too, while
 * menu goals get only the data to show. Callers receive an IGoal either way and own it.
 */
#include "level/goals/goal_factories.h"

#include <stdexcept>

#include "level/goals/goal_count.h"
#include "level/goals/goal_event.h"
#include "level/goals/goal_task.h"
#include "level/goals/menu_goals.h"

namespace Game {

std::unique_ptr<IGoal> GoalEventFactory::Create(std::string goalEvent, int count, std::vector<IGoalTarget*> targets,
                                                GoalBase::Look look) {
    if (_scene->IsMenuScene) {
        return std::make_unique<GoalEventMenu>(std::move(goalEvent), count, std::move(targets), std::move(look));
    }
    return std::make_unique<GoalEvent>(*_signalBus, std::move(goalEvent), count, std::move(targets), std::move(look));
}

std::unique_ptr<IGoal> GoalCountFactory::Create(std::vector<IGoalTarget*> targets, int count,
                                                EResourceType resourceType, GoalBase::Look look) {
    if (_scene->IsMenuScene) {
        return std::make_unique<GoalCountMenu>(std::move(targets), count, resourceType, std::move(look));
    }
    // Comes after the menu branch, so a menu scene may leave the optional manager unbound. In a
    // level the throw stops the null from being dereferenced below, where GoalCount takes a
    // reference.
    if (!_resourceManager) {
        throw std::logic_error("GoalCountFactory: a level's count goal needs the level stock");
    }
    return std::make_unique<GoalCount>(*_signalBus, *_resourceManager, std::move(targets), count, resourceType,
                                       std::move(look));
}

std::unique_ptr<IGoal> GoalTaskFactory::Create(std::vector<IGoalTarget*> targets, GoalBase::Look look) {
    if (_scene->IsMenuScene) {
        return std::make_unique<GoalTaskMenu>(std::move(targets), std::move(look));
    }
    return std::make_unique<GoalTask>(*_signalBus, std::move(targets), std::move(look));
}

}  // namespace Game
