/*
 * Lets a held button's record expire by the age of its task, and announces the change once.
 */
#include "map/cancel/hold_cancel_command.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "map/cancel/timed_cancel.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void HoldCancelCommand::Tick() {
    if (!_isPossible || _currentTask == nullptr) {
        return;
    }
    // At exactly ten seconds the record is still possible.
    if (Time::Real() - _currentTask->GetCreateTime() > CancelLifetimeSeconds) {
        _isPossible = false;
        _signalBus->Fire(UpdateBonusSignal{BonusType::CancelTask});
    }
}

}  // namespace Game
