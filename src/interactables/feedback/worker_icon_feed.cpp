/*
 * Subscribes three handlers to the injected bus at construction, and each one forwards its
 * signal's worker to the icon controller as a reference.
 */
#include "interactables/feedback/worker_icon_feed.h"

#include "engine/container/signal_bus.h"
#include "interactables/feedback/worker_icon_controller.h"
#include "interactables/feedback/worker_signals.h"
#include "map/workers/worker_signals.h"

namespace Game {

void WorkerIconFeed::Construct() {
    _signalBus->Subscribe(this, &WorkerIconFeed::OnWorkerEnter);
    _signalBus->Subscribe(this, &WorkerIconFeed::OnWorkerBusy);
    _signalBus->Subscribe(this, &WorkerIconFeed::OnWorkerFree);
}

void WorkerIconFeed::OnWorkerEnter(const Interactables::WorkerEnterSignal& signal) {
    // The pointer in this signal defaults to null while the controller takes a reference, so the
    // check has to come before the dereference.
    if (signal.Worker != nullptr) {
        _icons->OnWorkerEnter(*signal.Worker);
    }
}

void WorkerIconFeed::OnWorkerBusy(const WorkerBusySignal& signal) {
    if (signal.Worker != nullptr) {
        _icons->OnWorkerBusy(*signal.Worker);
    }
}

void WorkerIconFeed::OnWorkerFree(const WorkerFreeSignal& signal) {
    if (signal.Worker != nullptr) {
        _icons->OnWorkerFree(*signal.Worker);
    }
}

}  // namespace Game
