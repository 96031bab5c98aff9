/*
 * Keeps two maps of pooled icons: _instances by goal target, and _stairPins by stair of the floor
 * shown. Goal signals add and remove entries in _instances, while the smoke signal only refreshes
 * the look of the icons there. The stair pins are derived: ShowStairPins works them out anew from
 * _instances and the floor shown, so it has to run after either of them changes.
 * WaitingFloorBeyond supplies the floor that a stair's pin names, and IsDoneFor decides when a
 * target loses its icon.
 */
#include "ui/level/attention/goal_attention_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/goal_attention_settings_provider.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/sublevels/sub_level_signals.h"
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
    _signalBus->Subscribe<SubLevelChangedSignal>(this, [this] { ShowStairPins(); });
}

void GoalAttentionManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    // The canvas may have gone with the scene before its services.
    const auto despawn = [this](GoalAttentionIcon* icon) {
        // Icons that are already destroyed or inactive are passed over, so only those still on
        // show go back to the pool.
        if (!icon->IsDestroyed() && icon->Object().IsActiveSelf()) {
            _pool->Despawn(*icon);
        }
    };
    for (const auto& [target, icon] : _instances) {
        despawn(icon);
    }
    for (const auto& [stair, icon] : _stairPins) {
        despawn(icon);
    }
    _instances.clear();
    _stairPins.clear();
}

void GoalAttentionManager::OnGoalCreated(const IGoal& goal) {
    for (IGoalTarget* target : goal.GetGoalTargets()) {
        // The cast leaves out targets that cannot supply icon settings. The lookup in _instances
        // holds a target to one icon when two goals share it, or when a goal that Initialize took
        // in is announced again.
        auto* provider = dynamic_cast<IGoalAttentionSettingsProvider*>(target);
        // A goal that names no tag counts every untagged object; it points at none of them.
        if (provider == nullptr || target->GetGoalTag().empty() || _instances.contains(target)) {
            continue;
        }
        GoalAttentionIcon& icon = _pool->Spawn(provider);
        // Set at once, because otherwise the icon would not learn of the smoke until the next
        // LightSystemUpdated.
        ShowWhetherLit(*target, icon);
        _instances.emplace(target, &icon);
    }
    ShowStairPins();
}

void GoalAttentionManager::OnGoalProgressUpdated(const IGoal& goal) {
    // Done targets are collected first and removed afterwards, since erasing from _instances
    // inside the loop over it would invalidate the iterator in use.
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
    if (!_tmpCompletedTargets.empty()) {
        ShowStairPins();
    }
}

void GoalAttentionManager::ShowStairPins() {
    std::map<StateController*, ESubLevelType> wanted;
    const ESubLevelType shown = _subLevelManager ? _subLevelManager->GetSubLevelType() : ESubLevelType::Main;
    if (_subLevelManager) {
        for (StateController* object : _subLevelManager->GetObjectsOn(shown)) {
            const auto* stair = dynamic_cast<const StaircaseEntity*>(object);
            // A stair that is a goal's object has its own pin.
            if (stair == nullptr || stair->IsDestroyed() || _instances.contains(stair)) {
                continue;
            }
            // Greater sub-level values count as further down, so a stair whose target is above the
            // shown value leads down.
            if (const std::optional<ESubLevelType> floor = WaitingFloorBeyond(shown, stair->TargetSubLevel() > shown)) {
                wanted.emplace(object, *floor);
            }
        }
    }
    // Unwanted pins go back before new ones are spawned, so their icons can be lent again in the
    // same pass. A stair that is still wanted keeps the icon it has.
    std::erase_if(_stairPins, [this, &wanted](const auto& pin) {
        if (wanted.contains(pin.first)) {
            return false;
        }
        _pool->Despawn(*pin.second);
        return true;
    });
    for (const auto& [stair, floor] : wanted) {
        auto found = _stairPins.find(stair);
        if (found == _stairPins.end()) {
            found = _stairPins.emplace(stair, &_pool->Spawn(stair)).first;
        }
        // Runs for kept pins as well as new ones, since the nearest waiting floor can change while
        // the stair stays wanted.
        found->second->ShowFloor(floor, shown);
    }
}

// Keeps the closest floor strictly beyond the shown one. With floor 1 shown and objects on 3, 2
// and 0, the way down takes 3 and then replaces it with 2, while the way up gives 0. Objects on
// the shown floor count for neither way, and no match gives an empty result.
std::optional<ESubLevelType> GoalAttentionManager::WaitingFloorBeyond(ESubLevelType shown, bool isDown) const {
    std::optional<ESubLevelType> nearest;
    for (const auto& [target, icon] : _instances) {
        const auto* entity = dynamic_cast<const MapEntity*>(target);
        if (entity == nullptr) {
            continue;
        }
        const ESubLevelType floor = entity->GetInitSubLevelType();
        const bool isBeyond = isDown ? floor > shown : floor < shown;
        if (isBeyond && (!nearest || (isDown ? floor < *nearest : floor > *nearest))) {
            nearest = floor;
        }
    }
    return nearest;
}

bool GoalAttentionManager::IsDoneFor(const IGoal& goal, const IGoalTarget& target) {
    if (goal.HasTarget(target) && goal.IsCompleteTarget(target)) {
        return true;
    }
    // Only a task goal answers for its targets one by one. An event goal drops a target from its living ones when
    // that target's event is counted, as a cog is once it lands in the counter; a goal that is met needs none.
    const std::vector<IGoalTarget*>& targets = goal.GetGoalTargets();
    // OnGoalProgressUpdated tries all pinned targets, including those of other goals. Without this
    // test such a target, absent from this goal's living ones, would pass for done and lose its
    // icon.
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
    // With no light system or no scene object there is nothing to ask, and the icon keeps the look
    // it has.
    if (!_lightSystem || object == nullptr) {
        return;
    }
    const Vector3 position = object->GetPosition();
    icon.SetUnderSmoke(!_lightSystem->IsPointLighted({position.X, position.Y}));
}

GoalAttentionIcon* GoalAttentionManager::FindIcon(const IGoalTarget& target) const {
    const auto found = _instances.find(&target);
    if (found != _instances.end()) {
        return found->second;
    }
    // Stair pins are keyed by StateController, so each key is converted to its IGoalTarget base
    // before the addresses are compared, which takes a scan instead of a lookup.
    const auto stair = std::ranges::find_if(
        _stairPins, [&target](const auto& pin) { return static_cast<const IGoalTarget*>(pin.first) == &target; });
    return stair != _stairPins.end() ? stair->second : nullptr;
}

}  // namespace Game
