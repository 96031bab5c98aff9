/*
 * Frees a record's worker by cancelling its task before firing `WorkerFreeSignal`, and does
 * nothing for a null worker.
 */
#include "map/cancel/cancel_command.h"

#include "engine/container/signal_bus.h"
#include "map/workers/worker_signals.h"
#include "workers/worker.h"

namespace Game {

void CancelCommand::FreeWorker() {
    if (_worker == nullptr) {
        return;
    }
    _worker->CancelTask();
    _signalBus->Fire(WorkerFreeSignal{_worker});
}

}  // namespace Game
