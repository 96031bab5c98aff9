#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/tasks/task.h"
#include "map/tasks/task_enums.h"

namespace Game {

class AdditionalWorkerCancelCommand;
class CancelCommand;
class HoldCancelCommand;
class IWorker;
class ManyWorkerCancelCommand;
class MoveCancelCommand;
class TaskCancelCommand;
class UncancelCommand;

/// Makes the undo record of an order and announces it once it is complete.
///
///     _cancelCommandFactory->Create(ECancelCommandType::Move, &worker);
class CancelCommandFactory final : public Service {
public:
    /// `worker` may be null for a task that no worker has taken yet; `task` is read by `Task` and `Hold` only.
    std::shared_ptr<CancelCommand> Create(ECancelCommandType type, IWorker* worker, TaskPtr task = nullptr);

private:
    std::shared_ptr<CancelCommand> Make(ECancelCommandType type, IWorker* worker, TaskPtr task);

    Inject<SignalBus> _signalBus;
    Inject<Factory<TaskCancelCommand, IWorker*, TaskPtr>> _taskFactory;
    Inject<Factory<MoveCancelCommand, IWorker*>> _moveFactory;
    Inject<Factory<HoldCancelCommand, IWorker*, TaskPtr>> _holdFactory;
    Inject<Factory<ManyWorkerCancelCommand, IWorker*>> _manyWorkerFactory;
    Inject<Factory<AdditionalWorkerCancelCommand, IWorker*>> _additionalWorkerFactory;
    Inject<Factory<UncancelCommand, IWorker*>> _uncancelFactory;
};

}  // namespace Game
