/*
 * Spends resources to keep a timed conversion running under a round bar. Tick starts one when none
 * is running and the resource check passes, StartConversion pays the cost and loads the timer, and
 * the timer's end clears the producing flag so that a later tick can start again. Freezing and
 * boosters both go through SetSpeedMultiplier, which keeps the requested speed apart from the one
 * in effect.
 */
#include "interactables/kinds/production/production_state.h"

#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/framework/path_controller.h"
#include "level/feedback/round_bar_signals.h"
#include "level/states/game_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/i_resource_manager.h"

namespace Game::Converter {

void ProductionState::Enter() {
    BaseState::Enter();
    _signalBus->Subscribe(this, &ProductionState::OnFrozenStateChanged);
}

void ProductionState::Tick() {
    BaseState::Tick();
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    // The start is tested before the countdown, so a new conversion already loses this tick's time
    // step, and one that ends below is followed by another on the next tick at the earliest.
    if (!_producing && _resourceManager->HasNonzeroResources(GetCostResources())) {
        StartConversion();
    }
    // The timer keeps falling while nothing is produced, so a value below zero does not by itself
    // mean that a conversion has just ended. The flag makes the stop signal fire once for each
    // conversion.
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_producing && _currentTimeout < 0) {
        _producing = false;
        _signalBus->Fire(RoundBarStopSignal{this});
    }
}

void ProductionState::StartConversion() {
    _producing = true;
    // The whole cost goes, even of the kinds that are short: those fall below zero.
    _resourceManager->Pop(GetCostResources());
    if (_fxFloatingResourcesManager) {
        _fxFloatingResourcesManager->SpendResources(GetPosition(), GetCostResources());
    }
    _currentTimeout = GetPeriod();
    _signalBus->Fire(RoundBarStartSignal{this, EResourceType::Food, GetPeriod(), GetPeriod(), _currentMultiplier});
}

void ProductionState::Exit() {
    BaseState::Exit();
    _signalBus->Unsubscribe(this, &ProductionState::OnFrozenStateChanged);
    _signalBus->Fire(RoundBarStopSignal{this});
}

void ProductionState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    // Freezing sets only the effective speed to 0. If 2 is requested while frozen, the request is
    // kept and thawing brings 2 into effect.
    _currentMultiplier = _isFrozen ? 0 : multiplier;
    _signalBus->Fire(RoundBarSpeedChangedSignal{this, _currentMultiplier});
}

bool ProductionState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

void ProductionState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    // The signal concerns a way point, and the state reacts only if its path controller accepts
    // that point.
    if (!_pathController->CheckWayPoint(signal.Point)) {
        return;
    }
    _isFrozen = signal.Flag;
    // Passing the stored speed in again applies the new frozen flag and tells the bar of the
    // result.
    SetSpeedMultiplier(_speedMultiplier);
}

float ProductionState::GetLastTime() const {
    // A frozen timer does not run down, so the largest float stands for a wait without end.
    // Otherwise the value is what is left of the period, not divided by the speed, and it can be
    // negative when idle.
    return _isFrozen ? std::numeric_limits<float>::max() : _currentTimeout;
}

void ProductionState::AppliedBooster(const BoosterSceneSettings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == BoosterType::Acceleration && !settings.FloatParams.empty()) {
        SetSpeedMultiplier(settings.FloatParams[0]);
    }
}

void ProductionState::StartLightRestorable() {
    _materialAnimator->StartFlashing();
    SetLight(true);
}

void ProductionState::StopLightRestorable() {
    _materialAnimator->StopFlashing();
    SetLight(false);
}

float ProductionState::GetPeriod() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // Without balance settings the period is 0, so a conversion ends as soon as a tick takes the
    // timer below zero.
    return balance != nullptr ? balance->FloatParam0 : 0;
}

const ComponentType<ProductionState> converterProductionStateType;

}  // namespace Game::Converter
