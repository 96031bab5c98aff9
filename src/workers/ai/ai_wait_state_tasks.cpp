/*
 * These steps only poll: Tick asks a state controller or the given condition afresh and keeps no
 * result between calls.
 */
#include "workers/ai/ai_wait_state_tasks.h"

#include "interactables/framework/i_state_controller.h"

namespace Game {

bool AIWaitAviabilityTask::Tick(IAIFacade& /*worker*/) {
    return !_controller->IsPreLastState();
}

bool AIWaitTargetStateTask::Tick(IAIFacade& /*worker*/) {
    return _controller->GetCurrentStateIndex() == _state;
}

bool AIWaitWhileTask::Tick(IAIFacade& /*worker*/) {
    return !_condition();
}

}  // namespace Game
