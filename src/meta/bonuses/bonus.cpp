/*
 * Runs a bonus as a small state machine driven by signals on the bus: start, cancel, resume and
 * stop. Each handler ignores signals for another kind. `_currentTime` counts down the time left,
 * and -1 marks a bonus that has ended and can be neither cancelled nor resumed. `TimedBonus` does
 * the counting and ends itself through the same stop signal that others can fire.
 */
#include "meta/bonuses/bonus.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

Bonus::Bonus(BonusPlayerSettings settings, std::shared_ptr<const BonusBalanceSettings> balanceSettings)
    : _settings(settings), _balanceSettings(std::move(balanceSettings)) {}

void Bonus::Construct() {
    _signalBus->Subscribe<StartBonusSignal>(this, [this](const StartBonusSignal& signal) { Start(signal); });
    _signalBus->Subscribe<ResumeBonusSignal>(this, [this](const ResumeBonusSignal& signal) { Resume(signal); });
    _signalBus->Subscribe<CancelBonusSignal>(this, [this](const CancelBonusSignal& signal) { Cancel(signal); });
    _signalBus->Subscribe<StopBonusSignal>(this, [this](const StopBonusSignal& signal) { Stop(signal); });
    _signalBus->Subscribe(this, &Bonus::OnGameStateChanged);
}

void Bonus::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// Refills the time and spends one bonus from the player's stock, which `Resume` does not do.
void Bonus::Start(const StartBonusSignal& signal) {
    if (signal.BonusType != Kind()) {
        return;
    }
    _settings.State = BonusState::Enable;
    _currentTime = _balanceSettings->Time;
    _bonusManager->DecreaseBonusCount(Kind(), 1);
    _signalBus->Fire(BonusStateChangedSignal{Kind(), BonusState::Enable});
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::BonusClick});
}

void Bonus::Stop(const StopBonusSignal& signal) {
    if (signal.BonusType != Kind() || !IsActive()) {
        return;
    }
    // Set before the state change is announced, so the bonus already counts as ended when
    // listeners hear of it.
    _currentTime = -1;
    ChangeState(BonusState::Disable);
}

// Leaves `_currentTime` alone, so a later `Resume` carries on with the time that was left.
void Bonus::Cancel(const CancelBonusSignal& signal) {
    if (signal.BonusType != Kind() || !IsActive() || _currentTime == -1) {
        return;
    }
    ChangeState(BonusState::Disable);
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::BonusCancel});
}

void Bonus::Resume(const ResumeBonusSignal& signal) {
    if (signal.BonusType != Kind() || IsActive() || _currentTime == -1) {
        return;
    }
    ChangeState(BonusState::Enable);
}

void Bonus::ChangeState(BonusState state) {
    _settings.State = state;
    _signalBus->Fire(BonusStateChangedSignal{Kind(), state});
}

// Leaving the level ends the bonus whatever its state. The fields are set directly, so no
// `BonusStateChangedSignal` goes out here.
void Bonus::OnGameStateChanged(const GameStateChangedSignal& signal) {
    const GameState state = signal.NewGameState;
    if (state == GameState::Menu || state == GameState::GameOver || state == GameState::Victory) {
        _settings.State = BonusState::Disable;
        _currentTime = -1;
    }
}

std::string Bonus::GetBonusIcon() const {
    return "bonus_" + _settings.Icon();
}

// The share of the time already used: with a `Time` of 20 and 5 left it is 1 - 5 / 20 = 0.75. The
// test avoids a division by zero for a bonus without a duration.
float Bonus::GetNormalLastTime() const {
    return _balanceSettings->Time > 0 ? 1 - _currentTime / _balanceSettings->Time : 0;
}

void TimedBonus::Tick() {
    if (!IsActive() || _gamePauseManager->IsPaused() || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    _currentTime -= Time::Delta();
    if (_currentTime < 0) {
        // Fired rather than calling `Stop` directly, so that other listeners, such as the handler
        // that removes the workers' boost, hear of the end too.
        _signalBus->Fire(StopBonusSignal{Kind()});
    }
}

}  // namespace Game
