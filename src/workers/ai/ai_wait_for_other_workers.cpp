/*
 * Start reports this worker to the task, and Tick then compares the target's worker count with the
 * assigned count and asks for everyone's readiness.
 */
#include "workers/ai/ai_wait_for_other_workers.h"

#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

void AIWaitForOtherWorkers::Start(IAIFacade& worker) {
    SetRunning(true);
    _task->SetWorkerReady(AIWorkerAccess::AsWorker(worker));
}

bool AIWaitForOtherWorkers::Tick(IAIFacade& /*worker*/) {
    return _task->GetTarget()->GetWorkerCount() == _task->GetAssignedWorkersCount() && _task->IsAllWorkersReady();
}

}  // namespace Game
