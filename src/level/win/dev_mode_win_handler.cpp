/*
 * The win command travels from the signal bus through OnCommand into the ForceWin routine, which
 * brings the game to Gameplay, fires the signals that complete task goals and then event goals,
 * and half a second later strikes the hard gem objects. _isEnabled is shared by the handler and
 * the routine: it is cleared before the routine starts and set again as its last step, so a
 * command that arrives during a run is ignored.
 */
#include "level/win/dev_mode_win_handler.h"

#include <algorithm>

#include "core/routines/async_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "level/goals/goal.h"
#include "level/goals/goal_event.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "level/goals/goal_task.h"
#include "level/states/game_manager.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

namespace {

// The empty check matters because all_of is true for an empty range, so an object that gives
// nothing would otherwise count as a hard gem object. A mix of hard gems and another resource does
// not qualify.
bool HoldsOnlyHardGems(const ResourceStacks& give) {
    return !give.empty() && std::ranges::all_of(give, [](const ResourceStack& stack) {
        return stack.ResourceType == EResourceType::HardGem;
    });
}

}  // namespace

void DevModeWinHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeWinHandler::OnCommand);
}

void DevModeWinHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DevModeWinHandler::OnCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::Win || !_isEnabled) {
        return;
    }
    _isEnabled = false;
    PauseWindow::HideIfShowing(_gameWindowManagerMirror->GetManager());
    _asyncManager->StartRoutine(ForceWin().EndsWith(this));
}

Routine DevModeWinHandler::ForceWin() {
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        _gameManager->ChangeState(GameState::Gameplay);
        // A state change gets one frame to take effect before the goals are finished; a game
        // already in Gameplay goes on without the wait.
        co_await NextFrame{};
    }
    FinishTaskGoals();
    FinishEventGoals();
    co_await Seconds(0.5);
    co_await StrikeHardGemObjects();
    _isEnabled = true;
}

void DevModeWinHandler::FinishTaskGoals() {
    // Finishing a goal retires it from the current goals, so walk a copy.
    const std::vector<IGoal*> goals = _goalManager->GetCurrentGoals();
    for (IGoal* goal : goals) {
        if (dynamic_cast<GoalTask*>(goal) == nullptr) {
            continue;
        }
        for (IGoalTarget* goalTarget : goal->GetGoalTargets()) {
            auto* target = dynamic_cast<ITaskTarget*>(goalTarget);
            if (target == nullptr) {
                continue;
            }
            if (auto* controller = dynamic_cast<IStateController*>(goalTarget)) {
                // The object is sent to its end state before the signals go out, so listeners are
                // told of the finished task after that request and not before it.
                controller->ToEndState();
            }
            // This task is made just to be carried by the two signals: it names the target and
            // holds no resources. Shared ownership lets a listener keep it after this turn of the
            // loop.
            const auto task = std::make_shared<Task>(target, ResourceStacks{}, Time::Real(), ETaskPriority::Low, false,
                                                     ETaskType::Sync);
            _signalBus->Fire(TaskStatusChangedSignal{task, ETaskStatus::Finished});
            _signalBus->Fire(TaskStatusChangedSignal{task, ETaskStatus::Done});
        }
    }
}

void DevModeWinHandler::FinishEventGoals() {
    // A copy again, for the same reason as in FinishTaskGoals.
    const std::vector<IGoal*> goals = _goalManager->GetCurrentGoals();
    for (IGoal* goal : goals) {
        if (dynamic_cast<GoalEvent*>(goal) == nullptr) {
            continue;
        }
        // The count is read once, before any signal is fired. If each signal lowers it, a loop
        // that read it afresh would end early: from 4, it would stop at i = 2 with 2 still to go.
        const int remaining = goal->GetCurrentCount();
        for (int i = 0; i < remaining; ++i) {
            // The signal carries no goal target, so GoalHighlightHandler does not take it for a
            // current target and leaves its highlight running.
            _signalBus->Fire(GoalEventSignal{goal->GetId(), nullptr, false});
        }
    }
}

Routine DevModeWinHandler::StrikeHardGemObjects() {
    // The manager is an optional injection. Without it this step ends at once, and ForceWin still
    // goes on to enable the command again.
    if (!_interactableManager) {
        co_return;
    }
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        const auto* balance = dynamic_cast<const IBalanceSettingsProvider*>(target);
        auto* hammer = dynamic_cast<IHammerBonusProvider*>(target);
        // All three interfaces are required: one tells what the object gives, one takes the
        // strike, and the state controller serves purely as a filter.
        if (balance == nullptr || hammer == nullptr || dynamic_cast<IStateController*>(target) == nullptr) {
            continue;
        }
        const BalanceSettings* settings = balance->GetBalanceSettings();
        if (settings != nullptr && HoldsOnlyHardGems(settings->Give)) {
            hammer->ApplyHammerBonus(1);
            // The pause follows a strike and not a skipped object, so five strikes among many
            // targets add about half a second.
            co_await Seconds(0.1);
        }
    }
}

}  // namespace Game
