/*
 * Switches the interactable flag on the current state of another object, then moves its own object
 * on and reports a path change. Freeing happens within Enter, while blocking runs as a routine
 * that first waits for the target to be idle.
 */
#include "interactables/kinds/chains/block_object_toggle_state.h"

#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

void BlockObjectToggleState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_targetObject", _targetObject);
    fields("_blockObjectToggle", _blockObjectToggle);
}

void BlockObjectToggleState::Enter() {
    BaseState::Enter();
    auto* state = _targetObject != nullptr ? dynamic_cast<BaseState*>(_targetObject->GetCurrentState()) : nullptr;
    if (state == nullptr) {
        // With no target, or a current state that is no BaseState, there is no flag to switch; the
        // object moves on without a path signal.
        _stateController->NextState();
        return;
    }
    if (_blockObjectToggle) {
        StartRoutine(WaitBlockObject());
    } else {
        Toggle(*state, true);
    }
}

const ITaskTarget* BlockObjectToggleState::GetTarget() const {
    return _targetObject;
}

Routine BlockObjectToggleState::WaitBlockObject() {
    auto* state = dynamic_cast<BaseState*>(_targetObject->GetCurrentState());
    const auto* source = dynamic_cast<const RestoreableState*>(state);
    co_await Until{[this, source] {
        // A target that is no RestoreableState leaves `source` null, so only the task check holds
        // the routine back.
        return _taskManager->CheckTaskNotDuplicated(*GetTarget()) && (source == nullptr || source->IsReady());
    }};
    Toggle(*state, false);
}

void BlockObjectToggleState::Toggle(BaseState& state, bool interactable) {
    // The flag is set before the signal, so that listeners already find the new value.
    state.SetInteractable(interactable);
    _stateController->NextState();
    _signalBus->Fire(PathChangedSignal{});
}

const ComponentType<BlockObjectToggleState> blockObjectToggleStateType;

}  // namespace Game
