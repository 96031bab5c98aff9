#pragma once

#include "interactables/framework/providers/player_notify_controller.h"
#include "level/goals/goal_target.h"
#include "level/settings/level_settings.h"
#include "level/vocabulary/map_entity.h"
#include "map/tasks/task_target.h"
#include "tests/app/game_test.h"

namespace Game::Fakes {

/// A level object that goals can point at and tasks can be made on, with its goal tag.
class GoalObject final : public MapEntity, public ITaskTarget, public IGoalTarget, public IPlayerNotifyController {
public:
    /// Where its goal highlights are written down, in their order.
    std::vector<const GoalObject*>* Highlighted = nullptr;

    SceneObject* GetSceneObject() const override { return IsDestroyed() ? nullptr : &Object(); }
    bool IsCountGoals() const override { return true; }
    std::string GetGoalTag() const override { return GoalTag; }

    EWorkerType GetWorkerType() const override { return EWorkerType::Worker; }
    EHandleType GetHandleType() const override { return EHandleType::Tap; }
    ESubLevelType GetSubLevelType() const override { return MapEntity::GetSubLevelType(); }
    int GetWorkerCount() const override { return 1; }
    ResourceStacks GetRequireResourceStack() const override { return {}; }
    bool IsInputAvailable() const override { return true; }
    std::string GetAchievementTag() const override { return {}; }
    bool IsAllWorkersAtOnce() const override { return true; }
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Task; }
    bool IsCheckPathToTarget() const override { return false; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return false; }

    void NotifyHighlightGoal() override {
        if (Highlighted != nullptr) {
            Highlighted->push_back(this);
        }
    }
    void NotifyStartTask() override {}
    void NotifyPathBlocked() override {}
    void NotifyFailedTask(ETaskFailedReason /*reason*/) override {}
    void NotifyCanProvideResources(bool /*softMode*/) override {}
    void NotifyHighlightEntity() override {}
    const HighlightSettings* GetHighlightSettings() const override { return nullptr; }
};

/// The real project in play with a level scene of the rules: goals and the win, the timer, the stock, the task queue
/// and the registries, on the map's stand-ins.
class GoalLevelTest : public ::Testing::GameTest {
protected:
    GoalLevelTest();

    /// Delivers the level's record with these goals and loads a level scene with objects of these tags.
    void StartLevel(std::vector<std::string> goals, const std::vector<std::string>& tags = {});
    GoalObject& ObjectTagged(size_t index) const { return *_objects.at(index); }
    static void Collect(EResourceType type, int count);
    static void Spend(EResourceType type, int count);

    LevelSettings Settings;

private:
    std::vector<GoalObject*> _objects;
};

}  // namespace Game::Fakes
