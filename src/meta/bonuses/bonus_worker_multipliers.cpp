/*
 * Adds and removes a speed factor on ordinary workers for the bonus effects, and looks up the
 * strength of a bonus. Adding and removing share one walk over the manager's workers, so both
 * reach the same type. Nothing is remembered here: the id inside the factor is the only link
 * between an addition and its later removal.
 */
#include "meta/bonuses/bonus_worker_multipliers.h"

#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

namespace {

template <class Action>
void ForOrdinaryWorkers(const IWorkerManager& workerManager, Action action) {
    for (IWorker* worker : workerManager.GetAllWorkersOnAllSubLevel()) {
        if (worker->GetWorkerType() == EWorkerType::Worker) {
            action(*worker);
        }
    }
}

}  // namespace

float BonusWorkerMultipliers::MultiplierOf(const BonusManager& manager, BonusType type) {
    const std::shared_ptr<IBonus> bonus = manager.GetBonus(type);
    return bonus ? bonus->BalanceSettings().Multiplier : 1;
}

void BonusWorkerMultipliers::Add(const IWorkerManager& workerManager, const WorkerSpeedMultiplier& multiplier) {
    ForOrdinaryWorkers(workerManager, [&multiplier](IWorker& worker) { worker.AddSpeedMultiplier(multiplier); });
}

void BonusWorkerMultipliers::Remove(const IWorkerManager& workerManager, std::string_view id) {
    ForOrdinaryWorkers(workerManager, [id](IWorker& worker) {
        // Matches by id alone, so the caller need not keep the factor that it added.
        worker.RemoveSpeedMultiplier([id](const WorkerSpeedMultiplier& multiplier) { return multiplier.id == id; });
    });
}

}  // namespace Game
