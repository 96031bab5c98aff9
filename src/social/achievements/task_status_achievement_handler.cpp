/*
 * Turns task signals into achievement events. A finished task is reported at once, while created
 * and cancelled tasks are only counted and go out as two totals when the game leaves the Gameplay
 * state. The subscriptions made in Construct hold until Dispose drops them.
 */
#include "social/achievements/task_status_achievement_handler.h"

#include <utility>

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

void TaskStatusAchievementHandler::Construct() {
    _signalBus->Subscribe(this, &TaskStatusAchievementHandler::OnTaskCreated);
    _signalBus->Subscribe(this, &TaskStatusAchievementHandler::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &TaskStatusAchievementHandler::OnGameStateChanged);
}

void TaskStatusAchievementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void TaskStatusAchievementHandler::OnTaskCreated(const TaskCreatedSignal& /*signal*/) {
    ++_createdCount;
}

void TaskStatusAchievementHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus == ETaskStatus::Cancelled) {
        ++_cancelledCount;
    } else if (signal.ETaskStatus == ETaskStatus::Finished) {
        const ITaskTarget* target = signal.Task ? signal.Task->GetTarget() : nullptr;
        // A task without a target still counts, with one empty parameter.
        const std::string tag = target ? target->GetAchievementTag() : std::string();
        _signalBus->Fire(AchievementEventSignal{EAchievementEventType::TaskCompleted, 1, {tag}});
    }
}

void TaskStatusAchievementHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Entering Gameplay reports nothing and keeps the counts, so tasks created before that moment
    // are part of the total.
    if (signal.OldGameState != GameState::Gameplay) {
        return;
    }
    // std::exchange zeroes the count while reading it, so each leave reports what came since the
    // last one: 5 created, then 2 more, gives events of 5 and 2.
    if (_createdCount > 0) {
        _signalBus->Fire(AchievementEventSignal{EAchievementEventType::TaskCreated, std::exchange(_createdCount, 0)});
    }
    if (_cancelledCount > 0) {
        _signalBus->Fire(
            AchievementEventSignal{EAchievementEventType::TaskCancelled, std::exchange(_cancelledCount, 0)});
    }
}

}  // namespace Game
