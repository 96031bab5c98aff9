#include "save/save_change_handler.h"

#include "engine/container/signal_bus.h"
#include "level/stars/star_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_signals.h"
#include "meta/lives/energy_signals.h"
#include "save/save_manager.h"

namespace Game {

void SaveChangeHandler::Initialize() {
    Follow<BoosterCountChangedSignal>();
    Follow<BonusCountChangedSignal>();
    Follow<EnergyCountChangedSignal>();
    Follow<StarsUpdatedSignal>();
}

template <class Signal>
void SaveChangeHandler::Follow() {
    // A scope without the economy (a tool, a test of the save alone) declares none of them.
    if (_signalBus->IsDeclared<Signal>()) {
        _signalBus->Subscribe<Signal>(this, &SaveChangeHandler::SaveChange);
    }
}

void SaveChangeHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void SaveChangeHandler::SaveChange() {
    _saveManager->Save(false);
}

}  // namespace Game
