/*
 * Decides the outline for an object that fills its places one worker at a time, by replacing both
 * the worker test and the final decision of its base classes.
 */
#include "interactables/framework/handlers/several_worker_outline_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/outline_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void SeveralWorkerOutlineHandler::Initialize() {
    OutlineHandler::Initialize();
    _signalBus->Subscribe(this, &SeveralWorkerOutlineHandler::OnStopBonus);
}

// The number of present workers is read at each decision and not stored, so deciding again is
// enough here.
void SeveralWorkerOutlineHandler::OnStopBonus(const StopBonusSignal& signal) {
    if (signal.BonusType == BonusType::CancelTask) {
        CheckOutline();
    }
}

void SeveralWorkerOutlineHandler::CheckWorkerAvailable(EWorkerType type) {
    const EWorkerType own = GetObjectWorkerType();
    if (own == EWorkerType::Player || own != type) {
        return;
    }
    // One free worker is enough, whatever the full count, because the others can follow later.
    _isWorkerAvailable = _workerManager->HasFreeWorkers(type, 1);
    CheckOutline();
}

void SeveralWorkerOutlineHandler::CheckOutline() {
    const int present = _workerHandlerProvider->GetCurrentWorkerCount();
    // With a count of 3, two present workers leave the outline possible, and the third hides it.
    const bool isShown = _isPathAvailable && _outlineProvider->IsShowingOutline() && !_isDraged && _isWorkerAvailable &&
                         _isWorkerPathAvailable && present < GetWorkerCount();
    Show(isShown, _isResourcesAvailable || present > 0 || _isTaskCreated != nullptr);
}

}  // namespace Game
