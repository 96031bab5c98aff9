/*
 * Repeats a timed cycle: each gameplay tick takes the scaled frame time off the timer, and once
 * that falls below zero the producing bar is stopped, the batch given, the timer refilled and the
 * next bar announced. Two speeds are kept, the requested one, which survives a freeze, and the
 * applied one, which the tick uses. Boosters and freeze signals both go through
 * `SetSpeedMultiplier`, which keeps the two in step. Freeze signals are heard from entry to exit.
 */
#include "interactables/kinds/production/resource_provider_state.h"

#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/framework/path_controller.h"
#include "level/feedback/producing_signals.h"
#include "level/states/game_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

void ResourceProviderState::Enter() {
    BaseState::Enter();
    DropResources();
    Restart();
    AnnounceCycle();
    _signalBus->Subscribe(this, &ResourceProviderState::OnFrozenStateChanged);
}

void ResourceProviderState::Exit() {
    BaseState::Exit();
    _signalBus->Fire(ProducingStopSignal{this});
    _signalBus->Unsubscribe(this, &ResourceProviderState::OnFrozenStateChanged);
}

void ResourceProviderState::Tick() {
    BaseState::Tick();
    if (!IsGameplay()) {
        return;
    }
    // At speed 2 a 10-second cycle takes 5 seconds of play. At the frozen speed of 0 the timer
    // simply stands still, so no separate test is needed.
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout >= 0) {
        return;
    }
    // The stop has to precede the new start: both signals carry this same state, and a stop sent
    // later would read as the end of the new cycle.
    _signalBus->Fire(ProducingStopSignal{this});
    DropResources();
    Restart();
    AnnounceCycle();
}

void ResourceProviderState::DropResources() {
    const ResourceStacks give = GetProvidedResources();
    PlaySound(AudioSettings.Finish);
    DropResources(GetPosition(), give);
}

void ResourceProviderState::Restart() {
    _currentTimeout = GetPeriod();
}

void ResourceProviderState::AnnounceCycle() {
    _signalBus->Fire(ProducingStartSignal{this, GetPeriod(), _currentMultiplier});
}

void ResourceProviderState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0 : multiplier;
    _signalBus->Fire(ProducingSpeedChangedSignal{this, _currentMultiplier});
}

bool ResourceProviderState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

void ResourceProviderState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) {
        return;
    }
    _isFrozen = signal.Flag;
    // Passing the requested speed in again recomputes the applied one: with 1.5 requested,
    // freezing applies 0 and thawing brings 1.5 back. A speed set during the freeze is stored and
    // takes effect at the thaw.
    SetSpeedMultiplier(_speedMultiplier);
}

float ResourceProviderState::GetLastTime() const {
    return _isFrozen ? std::numeric_limits<float>::max() : _currentTimeout;
}

void ResourceProviderState::AppliedBooster(const BoosterSceneSettings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == BoosterType::Acceleration && !settings.FloatParams.empty()) {
        SetSpeedMultiplier(settings.FloatParams[0]);
    }
}

void ResourceProviderState::StartLightRestorable() {
    _materialAnimator->StartFlashing();
    SetLight(true);
}

void ResourceProviderState::StopLightRestorable() {
    _materialAnimator->StopFlashing();
    SetLight(false);
}

float ResourceProviderState::GetPeriod() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0;
}

bool ResourceProviderState::IsGameplay() const {
    return _gameManager->GetCurrentState() == GameState::Gameplay;
}

const ComponentType<ResourceProviderState> resourceProviderStateType;

}  // namespace Game
