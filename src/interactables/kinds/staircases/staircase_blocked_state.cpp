#include "interactables/kinds/staircases/staircase_blocked_state.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/sublevels/sub_level_signals.h"
#include "map/paths/path_changed_signal.h"

namespace Game {

const ComponentType<StaircaseBlockedState> staircaseBlockedStateType;

void StaircaseBlockedState::Enter() {
    const ESubLevelType subLevel = GetCurrentSubLevel();
    _stateControllers.clear();
    for (const IGoal* goal : _goalManager->GetCurrentGoals()) {
        for (IGoalTarget* target : goal->GetAliveGoalTargets()) {
            auto* controller = dynamic_cast<StateController*>(target);
            if (controller != nullptr && controller->GetInitSubLevelType() == subLevel &&
                std::ranges::find(_stateControllers, controller) == _stateControllers.end()) {
                _stateControllers.push_back(controller);
            }
        }
    }
    if (!AreGoalObjectsDone()) {
        Interactable = false;
    }
    _signalBus->Subscribe<PathChangedSignal>(this, [this] { OnPathChanged(); });
    _signalBus->Subscribe(this, &StaircaseBlockedState::OnSubLevelChanged);
    StaircaseState::Enter();
}

void StaircaseBlockedState::Exit() {
    StopListening();
    StaircaseState::Exit();
}

// Opening is shown once: the jump calls the player's eye, and later changes of the paths have nothing to add.
void StaircaseBlockedState::OnPathChanged() {
    if (Interactable || !AreGoalObjectsDone()) {
        return;
    }
    Interactable = true;
    Jump();
    _signalBus->Fire(StateChangedSignal{});
    StopListening();
}

// It listens on while another floor is shown: a shut stair below the first floor sees the level start up there, and
// its floor's goals may be done before the player comes back to it.
void StaircaseBlockedState::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    if (signal.SubLevelType == GetCurrentSubLevel()) {
        OnPathChanged();
    }
}

bool StaircaseBlockedState::AreGoalObjectsDone() const {
    return std::ranges::all_of(_stateControllers,
                               [](const StateController* controller) { return controller->IsLastState(); });
}

void StaircaseBlockedState::StopListening() {
    _signalBus->Unsubscribe<PathChangedSignal>(this);
    _signalBus->Unsubscribe<SubLevelChangedSignal>(this);
}

}  // namespace Game
