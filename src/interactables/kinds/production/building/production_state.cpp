/*
 * Counts down a production period and reports its end. Enter loads the timer and starts the round
 * bar, Tick runs the timer down during gameplay only, and Exit stops the bar. When time is up the
 * state either advances the controller itself or fires a signal that the building controller
 * answers.
 */
#include "interactables/kinds/production/building/production_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "level/feedback/round_bar_signals.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster_scene_settings.h"

namespace Game::Buildings {

void ProductionState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("ToNextStateOnComplete", ToNextStateOnComplete);
}

void ProductionState::Enter() {
    BaseState::Enter();
    _currentTimeout = GetPeriod();
    _signalBus->Fire(RoundBarStartSignal{this, EResourceType::Food, GetPeriod(), GetPeriod(), _speed});
}

void ProductionState::Tick() {
    BaseState::Tick();
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    // At a speed of 2, a period of 10 is used up in 5 seconds of play.
    _currentTimeout -= Time::Delta() * _speed;
    if (_currentTimeout >= 0) {
        return;
    }
    _signalBus->Fire(RoundBarStopSignal{this});
    if (ToNextStateOnComplete) {
        _stateController->NextState();
    } else {
        _signalBus->Fire(ProductionBuilding_ProductionFinishedSignal{.State = &Object()});
    }
}

void ProductionState::Exit() {
    BaseState::Exit();
    // This also clears the bar when the state is left before its time is up.
    _signalBus->Fire(RoundBarStopSignal{this});
}

void ProductionState::AppliedBooster(const BoosterSceneSettings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == BoosterType::Acceleration && !settings.FloatParams.empty()) {
        // Enter leaves the speed alone, so a boosted value holds for later cycles too; the signal
        // below adjusts a bar that is already running.
        _speed = settings.FloatParams[0];
        _signalBus->Fire(RoundBarSpeedChangedSignal{this, _speed});
    }
}

float ProductionState::GetPeriod() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // Without balance settings the period is 0, and the first gameplay tick with a positive time
    // step ends the state.
    return balance != nullptr ? balance->FloatParam0 : 0;
}

const ComponentType<ProductionState> buildingProductionStateType;

}  // namespace Game::Buildings
