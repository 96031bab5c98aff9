/*
 * Runs one state's countdown and steps `_state` from Process through PreComplete to Completed,
 * without ever moving the controller on: that side has to ask IsCompleted. Enter loads the time
 * and subscribes the handlers, Tick spends it, and Exit unsubscribes. Task signals hold and
 * release the countdown through `_state`, while the hammer bonus signals only hide and show the
 * bar. The bar itself is reached by signals alone, which carry `_lastTime` and `_maxTime`.
 */
#include "interactables/kinds/cooldowns/cooldown_state.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/kinds/cooldowns/timed_state_controller.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

float CooldownState::GetMaxTime() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0;
}

void CooldownState::Enter() {
    BaseState::Enter();
    _isInteractionFinished = false;
    _lastTime = GetMaxTime();
    _maxTime = _lastTime;
    // An inactive object gets no bar, yet its countdown is loaded and its handlers are subscribed
    // all the same.
    if (Object().IsActiveInHierarchy()) {
        _signalBus->Fire(CooldownStartSignal{this, _maxTime, _maxTime});
    }
    _state = EState::Process;
    _signalBus->Subscribe(this, &CooldownState::OnGameStateChanged);
    _signalBus->Subscribe(this, &CooldownState::OnTaskCreated);
    _signalBus->Subscribe(this, &CooldownState::OnTaskRemoved);
    _signalBus->Subscribe(this, &CooldownState::OnStartBonus);
    _signalBus->Subscribe(this, &CooldownState::OnStopBonus);
    _signalBus->Subscribe(this, &CooldownState::OnCancelBonus);
    _signalBus->Subscribe(this, &CooldownState::OnUpdateBonus);
    _signalBus->Subscribe(this, &CooldownState::OnCooldownUpdated);
}

void CooldownState::Tick() {
    BaseState::Tick();
    // Time stands still here rather than being caught up later: nothing is subtracted until the
    // player is back on this sub-level.
    if (_subLevelManager->GetSubLevelType() != GetCurrentSubLevel() || !Object().IsActiveInHierarchy()) {
        return;
    }
    if (_state != EState::Process && _state != EState::PreComplete) {
        return;
    }
    _lastTime -= Time::Delta();
    if (_state == EState::PreComplete) {
        // Strictly below zero, so a countdown at exactly 0 lasts one more tick.
        if (_lastTime < 0) {
            _state = EState::Completed;
            StopJolting();
            StopPrecompleteAudio();
        }
        return;
    }
    // With a period of 10 the warning starts once less than 2 seconds are left. The first test
    // keeps a period of 0 from being a divisor: such a state warns on its first tick and completes
    // on the next one that takes time off.
    if (_maxTime <= 0 || _lastTime / _maxTime < TimedStateController::WarningShare) {
        _state = EState::PreComplete;
        StartJolting();
        if (_precompleteAudio.Get() == nullptr && AudioSettings.Special1) {
            _precompleteAudio = _audioManager->Play(AudioSettings.Special1, EPlayMode::Loop);
        }
    }
}

void CooldownState::Exit() {
    BaseState::Exit();
    HideBar();
    // Pairs with the subscriptions in Enter; without it a state that was left would go on
    // answering signals, and entering it again would subscribe it twice.
    _signalBus->UnsubscribeAll(this);
    StopPrecompleteAudio();
}

void CooldownState::OnDestroy() {
    StopPrecompleteAudio();
    BaseState::OnDestroy();
}

void CooldownState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    HideBar();
    StopPrecompleteAudio();
}

void CooldownState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // OnCancelBonus reads this, so that a bonus cancelled after the work is done does not bring
    // the bar back. Enter clears it.
    _isInteractionFinished = true;
    StopPrecompleteAudio();
}

void CooldownState::ApplyHammerBonus(float /*multiplier*/) {
    HideBar();
}

void CooldownState::StopPrecompleteAudio() {
    _audioManager->Stop(_precompleteAudio);
    // IsWarning and the check in Tick both read this handle, so clearing it ends the warning and
    // lets a later one start a new loop.
    _precompleteAudio = nullptr;
}

void CooldownState::ShowBar() {
    // Sends what is left along with the full period, so a bar that returns after a pause goes on
    // from, say, 6 of 10.
    _signalBus->Fire(CooldownStartSignal{this, _lastTime, _maxTime});
}

void CooldownState::HideBar() {
    _signalBus->Fire(CooldownStopSignal{this});
}

bool CooldownState::IsOwnerTakingBonus() const {
    // An owner that does not implement the provider interface counts as not taking the bonus, and
    // the bar stays.
    const auto* owner = dynamic_cast<const IHammerBonusProvider*>(_stateController.Get());
    return owner != nullptr && owner->IsAvailableBonus();
}

bool CooldownState::IsOwnTask(const TaskCreatedSignal& signal) const {
    return signal.Task != nullptr && signal.Task->GetTarget() == dynamic_cast<ITaskTarget*>(_stateController.Get());
}

void CooldownState::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.OldGameState == GameState::Gameplay) {
        StopPrecompleteAudio();
    }
}

void CooldownState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (IsOwnTask(signal)) {
        _state = EState::Waiting;
        HideBar();
    }
}

void CooldownState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnTask(TaskCreatedSignal{signal.Task})) {
        return;
    }
    if (_state == EState::PreComplete) {
        StopJolting();
    }
    // `_lastTime` was kept while waiting, so the countdown resumes. With 1.5 of 10 seconds left,
    // the next counted tick finds the share below a fifth and enters PreComplete again.
    _state = EState::Process;
    ShowBar();
}

void CooldownState::OnStartBonus(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::MultifunctionalHammer || _state != EState::Process) {
        return;
    }
    if (IsOwnerTakingBonus()) {
        HideBar();
    }
    // Set even when the owner does not take the bonus yet: OnUpdateBonus needs it to hide the bar
    // if the owner becomes available later.
    _isBonusMode = true;
}

void CooldownState::OnUpdateBonus(const UpdateBonusSignal& signal) {
    if (signal.BonusType != BonusType::MultifunctionalHammer || _state != EState::Process || !_isBonusMode) {
        return;
    }
    if (IsOwnerTakingBonus()) {
        HideBar();
    }
}

void CooldownState::OnStopBonus(const StopBonusSignal& signal) {
    if (signal.BonusType != BonusType::MultifunctionalHammer || _state != EState::Process) {
        return;
    }
    ShowBar();
    _isBonusMode = false;
}

void CooldownState::OnCancelBonus(const CancelBonusSignal& signal) {
    if (signal.BonusType != BonusType::MultifunctionalHammer || _state != EState::Process) {
        return;
    }
    if (!_isInteractionFinished) {
        ShowBar();
    }
    _isBonusMode = false;
}

void CooldownState::OnCooldownUpdated(const CooldownUpdatedSignal& signal) {
    if (signal.State == this) {
        // Stopping first makes the bar start over with the current times. The signal reaches every
        // subscribed state, hence the comparison with this one.
        HideBar();
        ShowBar();
    }
}

const ComponentType<CooldownState> cooldownStateType;

}  // namespace Game
