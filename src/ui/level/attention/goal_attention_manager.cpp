#include "ui/level/attention/goal_attention_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/goal_attention_settings_provider.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "map/view/i_light_system.h"
#include "map/view/view_signals.h"

namespace Game {

void GoalAttentionManager::Initialize() {
    // The goals may have been made before this manager starts listening.
    if (_goalManager) {
        for (const IGoal* goal : _goalManager->GetCurrentGoals()) {
            OnGoalCreated(*goal);
        }
    }
    _signalBus->Subscribe<GoalCreatedSignal>(this, [this](const GoalCreatedSignal& signal) {
        if (signal.Goal != nullptr) {
            OnGoalCreated(*signal.Goal);
        }
    });
    _signalBus->Subscribe<GoalProgressUpdated>(this, [this](const GoalProgressUpdated& signal) {
        if (signal.Goal != nullptr) {
            OnGoalProgressUpdated(*signal.Goal);
        }
    });
    _signalBus->Subscribe<LightSystemUpdated>(this, &GoalAttentionManager::OnLightSystemUpdated);
}

void GoalAttentionManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    for (const auto& [target, icon] : _instances) {
        // The canvas may have gone with the scene before its services.
        if (!icon->IsDestroyed() && icon->Object().IsActiveSelf()) {
            _pool->Despawn(*icon);
        }
    }
    _instances.clear();
}

void GoalAttentionManager::OnGoalCreated(const IGoal& goal) {
    for (IGoalTarget* target : goal.GetGoalTargets()) {
        auto* provider = dynamic_cast<IGoalAttentionSettingsProvider*>(target);
        // A goal that names no tag counts every untagged object; it points at none of them.
        if (provider == nullptr || target->GetGoalTag().empty() || _instances.contains(target)) {
            continue;
        }
        GoalAttentionIcon& icon = _pool->Spawn(provider);
        ShowWhetherLit(*target, icon);
        _instances.emplace(target, &icon);
    }
}

void GoalAttentionManager::OnGoalProgressUpdated(const IGoal& goal) {
    _tmpCompletedTargets.clear();
    for (const auto& [target, icon] : _instances) {
        if (IsDoneFor(goal, *target)) {
            _tmpCompletedTargets.push_back(target);
        }
    }
    for (const IGoalTarget* target : _tmpCompletedTargets) {
        _pool->Despawn(*_instances.at(target));
        _instances.erase(target);
    }
}

bool GoalAttentionManager::IsDoneFor(const IGoal& goal, const IGoalTarget& target) {
    if (goal.HasTarget(target) && goal.IsCompleteTarget(target)) {
        return true;
    }
    // Only a task goal answers for its targets one by one. An event goal drops a target from its living ones when
    // that target's event is counted, as a cog is once it lands in the counter; a goal that is met needs none.
    const std::vector<IGoalTarget*>& targets = goal.GetGoalTargets();
    if (std::ranges::find(targets, &target) == targets.end()) {
        return false;
    }
    const std::vector<IGoalTarget*> alive = goal.GetAliveGoalTargets();
    return goal.IsComplete() || std::ranges::find(alive, &target) == alive.end();
}

void GoalAttentionManager::OnLightSystemUpdated() {
    for (const auto& [target, icon] : _instances) {
        ShowWhetherLit(*target, *icon);
    }
}

void GoalAttentionManager::ShowWhetherLit(const IGoalTarget& target, GoalAttentionIcon& icon) const {
    const SceneObject* object = target.GetSceneObject();
    if (!_lightSystem || object == nullptr) {
        return;
    }
    const Vector3 position = object->GetPosition();
    icon.SetUnderSmoke(!_lightSystem->IsPointLighted({position.X, position.Y}));
}

GoalAttentionIcon* GoalAttentionManager::FindIcon(const IGoalTarget& target) const {
    const auto found = _instances.find(&target);
    return found != _instances.end() ? found->second : nullptr;
}

}  // namespace Game
