/*
 * Both steps open an interaction and hide the worker in Start, and Stop undoes both. One finishes
 * when its producer is empty; the other's Tick never finishes.
 */
#include "workers/ai/ai_wait_inside_tasks.h"

#include "interactables/framework/interactable_target.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/ai/producing_provider.h"

namespace Game {

void AIWaitWhileBusyTask::Start(IAIFacade& worker) {
    SetRunning(true);
    _target->OnInteractionStarted();
    AIWorkerAccess::SetVisible(worker, false);
}

bool AIWaitWhileBusyTask::Tick(IAIFacade& /*worker*/) {
    return _producer->IsEmpty();
}

void AIWaitWhileBusyTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    // Stop may come before the producer has run empty, so it is told in either case.
    _producer->SetEmpty();
    AIWorkerAccess::SetVisible(worker, true);
    _target->OnInteractionFinished(1);
}

void AIWaitAndFunction::Start(IAIFacade& worker) {
    SetRunning(true);
    _target->OnInteractionStarted();
    AIWorkerAccess::SetVisible(worker, false);
}

void AIWaitAndFunction::Stop(IAIFacade& worker) {
    SetRunning(false);
    // The callback is optional, and runs while the worker is still hidden.
    if (_onEnd) {
        _onEnd(worker);
    }
    AIWorkerAccess::SetVisible(worker, true);
    _target->OnInteractionFinished(1);
}

}  // namespace Game
