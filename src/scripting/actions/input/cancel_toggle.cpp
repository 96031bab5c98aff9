/*
 * Passes Toggle to the task cancel control on the first update, not on entry, and finishes at
 * once.
 */
#include "scripting/actions/input/cancel_toggle.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "map/tasks/task_cancel_control.h"

namespace Game {

namespace {

const GraphActionType<CancelToggle> cancelToggleType;

}  // namespace

void CancelToggle::Describe(Fields& fields) {
    fields("Toggle", Toggle);
}

void CancelToggle::SetOption(DiContainer& container) {
    _taskCancelControl = container.TryResolve<ITaskCancelControl>();
}

void CancelToggle::OnUpdate() {
    if (_taskCancelControl) {
        _taskCancelControl->ToggleCancel(Toggle);
    }
    // Finishes without a control as well, so a missing service does not hold up the script.
    Finish();
}

}  // namespace Game
