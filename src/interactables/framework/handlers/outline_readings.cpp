/*
 * Reads the worker kind and count from the object's balance, tests the level's workers against
 * them, and passes the decided outline to the pool. Nothing is stored here, so each call sees the
 * balance of that moment.
 */
#include "interactables/framework/handlers/outline_readings.h"

#include "fx/outline/i_fx_outline_manager.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/tasks/i_task_manager.h"
#include "map/workers/i_worker_manager.h"

namespace Game {

EWorkerType GetOutlineWorkerType(const IBalanceSettingsProvider& balance) {
    const BalanceSettings* settings = balance.GetBalanceSettings();
    return settings != nullptr ? settings->WorkerType : EWorkerType::Worker;
}

int GetOutlineWorkerCount(const IBalanceSettingsProvider& balance) {
    const BalanceSettings* settings = balance.GetBalanceSettings();
    return settings != nullptr ? settings->WorkerCount : 1;
}

bool AreOutlineWorkersAvailable(const ITaskManager& tasks, const IWorkerManager& workers, EWorkerType type, int count) {
    // Both conditions are needed before busy workers count. With a count of 2 and two workers, one
    // of them busy, the test passes for a kind that may queue and fails for one that may not.
    const bool isQueued = tasks.GetMode() == ETaskManagerMode::Multiclick && tasks.IsMulticlickAvailableForWorker(type);
    return isQueued ? workers.HasWorkers(type, count) : workers.HasFreeWorkers(type, count);
}

void ShowOutline(IFXOutlineManager* pool, IOutlineProvider& provider, bool isShown, bool isGreen) {
    if (pool == nullptr) {
        return;
    }
    if (isShown) {
        pool->Show(provider, isGreen ? FXOutline::EOutlineType::Green : FXOutline::EOutlineType::Red);
    } else {
        pool->Hide(provider);
    }
}

}  // namespace Game
