/*
 * Keeps the level's undo records in order and spends them when the cancel bonus starts. Records
 * arrive by signal, are ticked here, and leave when their worker becomes free or when the bonus
 * reaches them. Changes made by the first two signals are announced, so that the bonus can be
 * updated.
 */
#include "map/cancel/cancel_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "map/cancel/cancel_command.h"
#include "map/cancel/cancel_signals.h"
#include "map/workers/worker_signals.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void CancelManager::Construct() {
    _signalBus->Subscribe(this, &CancelManager::OnCommandCreated);
    _signalBus->Subscribe(this, &CancelManager::OnWorkerFree);
    _signalBus->Subscribe(this, &CancelManager::OnStartBonus);
}

void CancelManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// A record that expires in its tick stays on the stack; it just stops counting as possible.
void CancelManager::Tick() {
    // A tick may announce a change, and a listener may make a new record; the copy keeps the walk steady.
    const auto commands = _stackCommands;
    for (const auto& command : commands) {
        command->Tick();
    }
}

bool CancelManager::IsAvailability() const {
    return std::ranges::any_of(_stackCommands, [](const auto& command) { return command->IsPossible(); });
}

void CancelManager::OnCommandCreated(const CancelCommandCreatedSignal& signal) {
    _stackCommands.push_back(signal.Command);
    AnnounceChange();
}

void CancelManager::OnWorkerFree(const WorkerFreeSignal& signal) {
    // The search runs from the oldest record, and one signal removes one record: with workers A,
    // B, A on the stack, freeing A leaves B, A.
    const auto found = std::ranges::find_if(
        _stackCommands, [&signal](const auto& command) { return command->GetWorker() == signal.Worker; });
    // Records without a worker hold null too, so a null signal would otherwise match one of them.
    if (signal.Worker == nullptr || found == _stackCommands.end()) {
        return;
    }
    _stackCommands.erase(found);
    AnnounceChange();
}

void CancelManager::OnStartBonus(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::CancelTask) {
        return;
    }
    ExecuteLatestPossible();
    // Fired even when no record could be executed, so the bonus is stopped either way.
    _signalBus->Fire(StopBonusSignal{BonusType::CancelTask});
}

void CancelManager::ExecuteLatestPossible() {
    while (!_stackCommands.empty()) {
        const std::shared_ptr<CancelCommand> command = _stackCommands.back();
        // Popped before it runs, because `Execute` can fire `WorkerFreeSignal`, whose handler
        // edits this same stack; the local pointer keeps the record alive meanwhile. Records that
        // are not possible are dropped for good on the way down.
        _stackCommands.pop_back();
        if (command->IsPossible()) {
            command->Execute();
            return;
        }
    }
}

void CancelManager::AnnounceChange() {
    _signalBus->Fire(UpdateBonusSignal{BonusType::CancelTask});
}

}  // namespace Game
