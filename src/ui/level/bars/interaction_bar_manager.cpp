/*
 * Shows filling bars for running tasks whose target wants all of its workers at once, and for
 * building upgrades. Two signal handlers decide which task gets a bar and how long it runs, then
 * meet in Start and Stop, which keep one entry and one pooled bar per task. Tick drains the
 * entries, while a sublevel change only switches which bars can be seen. An entry shares ownership
 * of its task, so the task lives at least as long as the entry.
 */
#include "ui/level/bars/interaction_bar_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/progress_bar_settings_provider.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/sublevels/sub_level_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "meta/boosters/upgrade_building_signal.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// For a target that has no balance record.
constexpr float DefaultDuration = 1;

}  // namespace

void InteractionBarManager::Initialize() {
    _signalBus->Subscribe(this, &InteractionBarManager::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &InteractionBarManager::OnSubLevelChanged);
    _signalBus->Subscribe(this, &InteractionBarManager::OnUpgradeBuilding);
    _signalBus->Subscribe(this, &InteractionBarManager::OnGameStateChanged);
}

void InteractionBarManager::Dispose() {
    _signalBus->Unsubscribe(this, &InteractionBarManager::OnTaskStatusChanged);
    _signalBus->Unsubscribe(this, &InteractionBarManager::OnSubLevelChanged);
    _signalBus->Unsubscribe(this, &InteractionBarManager::OnUpgradeBuilding);
    _signalBus->Unsubscribe(this, &InteractionBarManager::OnGameStateChanged);
}

void InteractionBarManager::Tick() {
    // Building upgrades play while boosters are staged, with the game paused.
    if (IsPaused() && _gameManager->GetCurrentState() != GameState::BoosterApplying) {
        return;
    }
    for (TimeoutData& data : _timeouts) {
        // A duration of 4 at multiplier 2 has 2 left after one second, so the bar stands at half.
        // Start turns away durations of zero or less, so MaxTimeout is positive here. A full bar
        // stays until its task is stopped.
        data.Timeout -= Time::Delta() * data.Task->GetTotalMultiplier();
        data.Bar->SetFill(std::clamp(1 - data.Timeout / data.MaxTimeout, 0.f, 1.f));
    }
}

InteractionBar* InteractionBarManager::FindBar(const Task& task) const {
    const auto found =
        std::ranges::find_if(_timeouts, [&task](const TimeoutData& data) { return data.Task.get() == &task; });
    return found != _timeouts.end() ? found->Bar : nullptr;
}

void InteractionBarManager::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    // A signal without a task or a target ends here, because placing and showing a bar both read
    // the target.
    const ITaskTarget* target = signal.Task != nullptr ? signal.Task->GetTarget() : nullptr;
    if (target == nullptr || !target->IsAllWorkersAtOnce()) {
        return;
    }
    // Other statuses leave a bar as it is.
    if (signal.ETaskStatus == ETaskStatus::Running) {
        Start(signal.Task, GetDuration(*target));
    } else if (signal.ETaskStatus == ETaskStatus::Finished || signal.ETaskStatus == ETaskStatus::Cancelled) {
        Stop(*signal.Task);
    }
}

void InteractionBarManager::OnUpgradeBuilding(const FXUpgradeBuildingSignal& signal) {
    if (signal.Task == nullptr || signal.Task->GetTarget() == nullptr) {
        return;
    }
    // The status comes from the signal itself, and the target is not asked whether it needs all
    // workers at once, so an upgrade gets its bar either way.
    if (signal.Status == ETaskStatus::Running) {
        // The effect makes its task with the length of the upgrade as its creation time.
        Start(signal.Task, signal.Task->GetCreateTime());
    } else if (signal.Status == ETaskStatus::Finished) {
        Stop(*signal.Task);
    }
}

void InteractionBarManager::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    // A hidden bar stays in the list and keeps filling, so it shows its current progress when its
    // sublevel comes back.
    for (const TimeoutData& data : _timeouts) {
        ShowSubLevel(data, signal.SubLevelType);
    }
}

void InteractionBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::GameOver && signal.NewGameState != GameState::Victory) {
        return;
    }
    // Stop removes the entry that it is given the task of, so each turn shortens the list by one.
    while (!_timeouts.empty()) {
        Stop(*_timeouts.back().Task);
    }
}

void InteractionBarManager::Start(const std::shared_ptr<Task>& task, float duration) {
    // Tick divides by the duration, so a job of no length gets no bar.
    if (duration <= 0) {
        return;
    }
    auto found = std::ranges::find_if(_timeouts, [&task](const TimeoutData& data) { return data.Task == task; });
    if (found == _timeouts.end()) {
        InteractionBar& bar = _interactionBarPool->Spawn();
        // Only a new bar needs its parent set; a reused one already stands there. Without a holder
        // the bar keeps the parent it has.
        if (SceneObject* holder = Holder(InteractionBar::HolderName)) {
            bar.Object().SetParent(holder, KeepPlace::Local);
        }
        found = _timeouts.insert(_timeouts.end(), TimeoutData{.Task = task, .Bar = &bar});
    }
    // From here on new and reused bars are treated alike: the full time is set again and PlaceAt
    // empties the bar.
    found->MaxTimeout = duration;
    found->Timeout = duration;
    found->Bar->PlaceAt(GetBarPosition(*task));
    // A pooled bar may still be see-through from its last use, so its visibility is set on every
    // start.
    ShowSubLevel(*found, _subLevelManager->GetSubLevelType());
}

void InteractionBarManager::Stop(const Task& task) {
    const auto found =
        std::ranges::find_if(_timeouts, [&task](const TimeoutData& data) { return data.Task.get() == &task; });
    if (found == _timeouts.end()) {
        return;
    }
    // The entry may hold the last reference to the task, so neither the task nor the iterator may
    // be used after the erase. The bar pointer is taken out first for that reason.
    InteractionBar* bar = found->Bar;
    _timeouts.erase(found);
    _interactionBarPool->Despawn(*bar);
}

// The cast finds out whether the target also offers balance settings. An InteractionTime of zero
// or less is passed on as it is, and Start then shows no bar.
float InteractionBarManager::GetDuration(const ITaskTarget& target) {
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(&target);
    const BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    return balance != nullptr ? balance->InteractionTime : DefaultDuration;
}

Vector3 InteractionBarManager::GetBarPosition(const Task& task) {
    // The task must have a target; both signal handlers check this before they call Start.
    const ITaskTarget& target = *task.GetTarget();
    Vector3 point;
    if (const auto* provider = dynamic_cast<const IProgressBarSettingsProvider*>(&target)) {
        point = provider->GetProgressBarPosition();
    } else if (const SceneObject* object = target.GetSceneObject()) {
        point = object->GetPosition();
    }
    // The workers stand about the point that the object gives for its bar; the bar rises over their heads.
    for (const IWorker* worker : task.GetAssignedWorkers()) {
        if (const SceneObject* body = worker != nullptr ? worker->GetSceneObject() : nullptr) {
            // Only the height changes, and the highest worker decides: a point at 1 with feet at 0
            // and 0.5 rises to 1.95 and then to 2.45. A point already higher stays.
            point.Y = std::max(point.Y, body->GetPosition().Y + OverWorkersFeet);
        }
    }
    return point;
}

void InteractionBarManager::ShowSubLevel(const TimeoutData& data, ESubLevelType subLevel) const {
    if (data.Task->GetTarget()->GetSubLevelType() == subLevel) {
        data.Bar->Visible();
    } else {
        data.Bar->Unvisible();
    }
}

}  // namespace Game
