#include "save/save_change_handler.h"

#include "engine/container/signal_bus.h"
#include "level/stars/star_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_signals.h"
#include "meta/lives/energy_signals.h"
#include "save/save_manager.h"

namespace Game {

void SaveChangeHandler::Initialize() {
    _signalBus->Subscribe<BoosterCountChangedSignal>(this, &SaveChangeHandler::SaveChange);
    _signalBus->Subscribe<BonusCountChangedSignal>(this, &SaveChangeHandler::SaveChange);
    _signalBus->Subscribe<EnergyCountChangedSignal>(this, &SaveChangeHandler::SaveChange);
    _signalBus->Subscribe<StarsUpdatedSignal>(this, &SaveChangeHandler::SaveChange);
}

void SaveChangeHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void SaveChangeHandler::SaveChange() {
    _saveManager->Save(false);
}

}  // namespace Game
