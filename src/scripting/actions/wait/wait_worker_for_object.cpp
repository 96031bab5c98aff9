/*
 * Holds a script action back until the worker managers can serve its target object. SetOption
 * looks both managers up, and Dispose drops them. IsReady reads the worker type and count from the
 * object's balance settings and puts them to the worker manager.
 */
#include "scripting/actions/wait/wait_worker_for_object.h"

#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/tasks/i_task_manager.h"
#include "map/workers/i_worker_manager.h"

namespace Game {

namespace {

const GraphActionType<WaitWorkerForObject> waitWorkerForObjectType;

const BalanceSettings* SettingsOf(const SceneObject* object) {
    const auto* provider = object ? object->GetComponent<IBalanceSettingsProvider>() : nullptr;
    return provider ? provider->GetBalanceSettings() : nullptr;
}

}  // namespace

void WaitWorkerForObject::SetOption(DiContainer& container) {
    _workerManager = container.TryResolve<IWorkerManager>();
    _taskManager = container.TryResolve<ITaskManager>();
}

void WaitWorkerForObject::Dispose() {
    WaitForObjectAction::Dispose();
    _workerManager = nullptr;
    _taskManager = nullptr;
}

bool WaitWorkerForObject::IsWaitable(const SceneObject& target) const {
    return target.GetComponent<IBalanceSettingsProvider>() != nullptr;
}

bool WaitWorkerForObject::IsReady(const SceneObject* target) const {
    const BalanceSettings* settings = SettingsOf(target);
    if (!settings || !_workerManager || !_taskManager) {
        // Without settings or one of the managers there is nothing to check, so the wait ends
        // instead of holding the script for good.
        return true;
    }
    // With WorkerCount 2 and one of two workers busy, Multiclick mode is ready and the other modes
    // go on waiting.
    const bool isMulticlick = _taskManager->GetMode() == ETaskManagerMode::Multiclick;
    return isMulticlick ? _workerManager->HasWorkers(settings->WorkerType, settings->WorkerCount)
                        : _workerManager->HasFreeWorkers(settings->WorkerType, settings->WorkerCount);
}

}  // namespace Game
