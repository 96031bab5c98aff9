/*
 * Waits until the resources and workers for an object are both at hand. Entry first checks for a
 * task already in progress and finishes at once if there is one; otherwise updates test the stock
 * and the workers. The object is held weakly between these steps.
 */
#include "scripting/actions/wait/wait_for_object_aviability.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

const GraphActionType<WaitForObjectAviability> waitForObjectAviabilityType;

}  // namespace

void WaitForObjectAviability::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void WaitForObjectAviability::SetOption(DiContainer& container) {
    _resourceManager = container.TryResolve<IResourceManager>();
    _workerManager = container.TryResolve<IWorkerManager>();
    _taskManager = container.TryResolve<ITaskManager>();
}

void WaitForObjectAviability::Dispose() {
    _resourceManager = nullptr;
    _workerManager = nullptr;
    _taskManager = nullptr;
    _target = nullptr;
}

// Without a task target, a task manager or a task, the answer is no, and the wait falls to the
// tests in OnUpdate.
bool WaitForObjectAviability::IsBeingWorkedOn(SceneObject& target) const {
    const auto* taskTarget = target.GetComponent<ITaskTarget>();
    const TaskPtr task = taskTarget && _taskManager ? _taskManager->GetTaskForTarget(*taskTarget) : nullptr;
    if (!task) {
        return false;
    }
    const ETaskStatus status = task->GetStatus();
    // A task in one of these end states no longer counts as work in progress.
    if (status == ETaskStatus::Finished || status == ETaskStatus::Cancelled || status == ETaskStatus::Done) {
        return false;
    }
    const std::vector<IWorker*>& workers = task->GetAssignedWorkers();
    // A live task with no workers assigned yet counts as under way. Otherwise the first worker's
    // time decides: 0.5 passes the 0.1 limit, while 0.05 does not and leaves the wait running.
    return workers.empty() || workers.front()->GetLastTimeCurrentTask() > BusyTime;
}

void WaitForObjectAviability::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    _target = target;
    // Checked only on entry; a task created later does not end the wait by itself.
    if (target && IsBeingWorkedOn(*target)) {
        Finish();
    }
}

void WaitForObjectAviability::OnUpdate() {
    // A test that cannot be made counts as met, so that a lost object never holds the script.
    SceneObject* target = _target.Get();
    const auto* consumer = target ? target->GetComponent<IResourceConsumer>() : nullptr;
    const auto* provider = target ? target->GetComponent<IBalanceSettingsProvider>() : nullptr;
    const BalanceSettings* settings = provider ? provider->GetBalanceSettings() : nullptr;
    if (!consumer || !settings || !_resourceManager || !_workerManager) {
        Finish();
        return;
    }
    // Both tests must hold in the same update. Resources that were enough earlier but have since
    // been spent do not count.
    if (_resourceManager->HasResources(consumer->GetConsumedResources()) &&
        _workerManager->HasWorkers(settings->WorkerType, settings->WorkerCount)) {
        Finish();
    }
}

}  // namespace Game
