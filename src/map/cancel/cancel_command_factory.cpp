/*
 * Turns an order's type into the matching undo record and announces it on the signal bus. `Create`
 * is the entry point; `Make` only picks the injected factory, so the signal is fired in one place
 * for every type.
 */
#include "map/cancel/cancel_command_factory.h"

#include "engine/container/signal_bus.h"
#include "map/cancel/additional_worker_cancel_command.h"
#include "map/cancel/cancel_signals.h"
#include "map/cancel/hold_cancel_command.h"
#include "map/cancel/many_worker_cancel_command.h"
#include "map/cancel/uncancel_command.h"

namespace Game {

// If `Make` throws, nothing is announced, so listeners receive finished records only.
std::shared_ptr<CancelCommand> CancelCommandFactory::Create(ECancelCommandType type, IWorker* worker, TaskPtr task) {
    std::shared_ptr<CancelCommand> command = Make(type, worker, std::move(task));
    _signalBus->Fire(CancelCommandCreatedSignal{command});
    return command;
}

// The worker is handed on unchecked, null included, and a task given with a type that takes none
// is dropped.
std::shared_ptr<CancelCommand> CancelCommandFactory::Make(ECancelCommandType type, IWorker* worker, TaskPtr task) {
    switch (type) {
        case ECancelCommandType::Task:
            return _taskFactory->Create(worker, std::move(task));
        case ECancelCommandType::Move:
            return _moveFactory->Create(worker);
        case ECancelCommandType::Hold:
            return _holdFactory->Create(worker, std::move(task));
        case ECancelCommandType::ManyWorker:
            return _manyWorkerFactory->Create(worker);
        case ECancelCommandType::AdditionalWorker:
            return _additionalWorkerFactory->Create(worker);
        case ECancelCommandType::Uncancel:
            return _uncancelFactory->Create(worker);
    }
    // Reached only by a value outside the cases above.
    throw std::logic_error("Code should not be reached");
}

}  // namespace Game
