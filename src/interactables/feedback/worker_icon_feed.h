#pragma once

#include "core/prelude.h"

namespace Game {

class WorkerIconController;
struct WorkerBusySignal;
struct WorkerFreeSignal;

namespace Interactables {
struct WorkerEnterSignal;
}

/// How a home announces its workers to its row of icons: the home tells its own bus who comes in, and the worker
/// registry tells the level who sets out to work and who is free again. The row ignores workers it has not seen come
/// in, so those of other homes change nothing.
class WorkerIconFeed final : public Service {
protected:
    void Construct() override;

private:
    void OnWorkerEnter(const Interactables::WorkerEnterSignal& signal);
    void OnWorkerBusy(const WorkerBusySignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);

    Inject<WorkerIconController> _icons;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
