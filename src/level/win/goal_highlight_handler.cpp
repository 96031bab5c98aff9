/*
 * Tick counts unpaused time and, once per period, starts a routine that notifies the current
 * goals' targets in order of their X position. Signals about a destroyed object, a goal event or a
 * removed task stop the running pass when they concern a current target. They leave the timer
 * alone, so the next pass still comes at its usual time.
 */
#include "level/win/goal_highlight_handler.h"

#include <algorithm>

#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "level/states/game_pause_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void GoalHighlightHandler::Construct() {
    _timeout = *_highlightTime;
    // The timer starts short of the period by the lead: with a period of 25 it starts at 22 and
    // reaches 25 after 3 s. A period shorter than the lead gives a negative start and the same 3 s
    // wait.
    _currentTime = _timeout - FirstHighlightLead;
}

void GoalHighlightHandler::Initialize() {
    _signalBus->Subscribe(this, &GoalHighlightHandler::OnInteractableDestroyed);
    _signalBus->Subscribe(this, &GoalHighlightHandler::OnGoalEvent);
    _signalBus->Subscribe(this, &GoalHighlightHandler::OnTaskRemoved);
}

void GoalHighlightHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
    StopHighlight();
}

void GoalHighlightHandler::Tick() {
    // A pause freezes the countdown but does not stop a pass that has already started.
    if (_pauseManager->IsPaused()) {
        return;
    }
    if (_currentTime < _timeout) {
        _currentTime += Time::Delta();
        return;
    }
    // The frame that starts a pass did not add its own time above, so the new count begins with it
    // rather than at zero.
    _currentTime = Time::Delta();
    // Ending the previous pass first keeps two from overlapping when the targets are many or the
    // period is short.
    StopHighlight();
    _highlight = _asyncManager->StartRoutine(Highlight().EndsWith(this));
}

std::vector<IGoalTarget*> GoalHighlightHandler::CollectTargets() const {
    std::vector<IGoalTarget*> targets;
    for (const IGoal* goal : _goalManager->GetCurrentGoals()) {
        for (IGoalTarget* target : goal->GetGoalTargets()) {
            // A destroyed target has no place, and would make the order below invalid.
            if (target != nullptr && target->GetSceneObject() != nullptr) {
                targets.push_back(target);
            }
        }
    }
    // The stable sort leaves targets with equal X in goal order. A target that belongs to two
    // goals stays listed twice.
    std::ranges::stable_sort(targets, {},
                             [](const IGoalTarget* target) { return target->GetSceneObject()->GetPosition().X; });
    return targets;
}

Routine GoalHighlightHandler::Highlight() {
    for (IGoalTarget* target : CollectTargets()) {
        // The pass is spread over time, 20 targets taking about 2 s, so a target can lose its
        // scene object after CollectTargets has checked it.
        if (target->GetSceneObject() == nullptr) {
            continue;
        }
        if (auto* notify = dynamic_cast<IPlayerNotifyController*>(target)) {
            notify->NotifyHighlightGoal();
        }
        co_await Seconds(StepDelay);
    }
}

void GoalHighlightHandler::StopHighlight() {
    _highlight.Stop();
}

bool GoalHighlightHandler::IsCurrentTarget(const IGoalTarget* target) const {
    // Null is an ordinary input: the casts in the handlers yield it for objects that are not goal
    // targets, and a goal event may carry no target.
    if (target == nullptr) {
        return false;
    }
    return std::ranges::any_of(_goalManager->GetCurrentGoals(), [target](const IGoal* goal) {
        return std::ranges::find(goal->GetGoalTargets(), target) != goal->GetGoalTargets().end();
    });
}

void GoalHighlightHandler::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    if (IsCurrentTarget(dynamic_cast<const IGoalTarget*>(signal.InteractableTarget))) {
        StopHighlight();
    }
}

void GoalHighlightHandler::OnGoalEvent(const GoalEventSignal& signal) {
    if (IsCurrentTarget(signal.GoalTarget)) {
        StopHighlight();
    }
}

void GoalHighlightHandler::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task == nullptr) {
        return;
    }
    const ETaskStatus status = signal.Task->GetStatus();
    // A task removed in another status, such as one that was given up, has not advanced a goal, so
    // the highlight goes on.
    if ((status == ETaskStatus::Finished || status == ETaskStatus::Done) &&
        IsCurrentTarget(dynamic_cast<const IGoalTarget*>(signal.Task->GetTarget()))) {
        StopHighlight();
    }
}

}  // namespace Game
