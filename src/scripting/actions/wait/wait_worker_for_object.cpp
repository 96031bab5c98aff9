#include "scripting/actions/wait/wait_worker_for_object.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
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

void WaitWorkerForObject::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void WaitWorkerForObject::SetOption(DiContainer& container) {
    _workerManager = container.TryResolve<IWorkerManager>();
    _taskManager = container.TryResolve<ITaskManager>();
}

void WaitWorkerForObject::Dispose() {
    _workerManager = nullptr;
    _taskManager = nullptr;
    _target = nullptr;
}

void WaitWorkerForObject::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    _target = target;
    if (!target || !target->GetComponent<IBalanceSettingsProvider>()) {
        Finish();
    }
}

void WaitWorkerForObject::OnUpdate() {
    const BalanceSettings* settings = SettingsOf(_target.Get());
    if (!settings || !_workerManager || !_taskManager) {
        Finish();
        return;
    }
    const bool isMulticlick = _taskManager->GetMode() == ETaskManagerMode::Multiclick;
    const bool hasWorkers = isMulticlick ? _workerManager->HasWorkers(settings->WorkerType, settings->WorkerCount)
                                         : _workerManager->HasFreeWorkers(settings->WorkerType, settings->WorkerCount);
    if (hasWorkers) {
        Finish();
    }
}

}  // namespace Game
