/*
 * Stamps a walk's record with real time when it is made and lets it expire by that age.
 */
#include "map/cancel/move_cancel_command.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "map/cancel/timed_cancel.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

MoveCancelCommand::MoveCancelCommand(IWorker* worker) : CancelCommand(worker), _createTime(Time::Real()) {}

void MoveCancelCommand::Tick() {
    if (_isPossible && Time::Real() - _createTime > CancelLifetimeSeconds) {
        // Cleared before the signal, so listeners already see the new state.
        _isPossible = false;
        _signalBus->Fire(UpdateBonusSignal{BonusType::CancelTask});
    }
}

}  // namespace Game
