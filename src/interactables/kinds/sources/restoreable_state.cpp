/*
 * Takes a source through work and restore. Finished work on a ready source calls SetRestore, Tick
 * counts the time left down through TickInternal, and at zero SetReady opens the source again; a
 * cancelled interaction goes straight back to SetReady. The steps share _currentState, which gates
 * work, hints and bonuses, and _currentTimeout, which falls at the rate of _currentMultiplier and
 * so stands still while frozen. SetReady, SetRestore and TickInternal are virtual, so calls made
 * here reach a subclass's own versions.
 */
#include "interactables/kinds/sources/restoreable_state.h"

#include <cmath>

#include "engine/animation/figure_player.h"
#include "engine/animation/track_entry.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/path_controller.h"
#include "level/feedback/restoreable_signals.h"
#include "map/interactables/interactable_signals.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

/// The event that level scripts wait on.
constexpr std::string_view ReadyEvent = "RESTOREABLE_READY";

}  // namespace

void RestoreableState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("WorkingAnimation", WorkingAnimation);
    fields("AutoReady", _autoReady);
}

void RestoreableState::Construct() {
    BaseState::Construct();
    _maxTimeout = GetPeriod();
    _currentTimeout = _maxTimeout;
    SceneObject* working = WorkingAnimation != nullptr ? &WorkingAnimation->Object() : nullptr;
    for (SceneObject* child : Object().GetChildren()) {
        // The working animation's object is left out so that it does not shift the step numbers,
        // which are positions in this list.
        if (child != working) {
            _childObjects.push_back(child);
        }
    }
}

void RestoreableState::Init() {
    BaseState::Init();
    // Without _autoReady the state still begins as Ready by its default, but no look is set and
    // the ready event is not sent.
    if (_autoReady) {
        SetReady(true);
    }
}

void RestoreableState::Enter() {
    BaseState::Enter();
    // Undone in Exit, so freezes are heard only between the two calls.
    _signalBus->Subscribe(this, &RestoreableState::OnFrozenStateChanged);
}

void RestoreableState::Exit() {
    BaseState::Exit();
    _signalBus->Unsubscribe(this, &RestoreableState::OnFrozenStateChanged);
}

void RestoreableState::Tick() {
    BaseState::Tick();
    TickInternal();
}

// The state changes before the signals go out, so a listener that asks IsReady gets true. The
// script event is sent on silent calls too, which means at creation and after a cancel as well.
void RestoreableState::SetReady(bool isSilently) {
    _currentState = EState::Ready;
    HideWorkingAnimation();
    ShowStep(0);
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    _signalBus->Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
    _signalBus->Fire(RestoreableStopRestoreSignal{this});
    _signalBus->Fire(StateChangedSignal{});
    if (!isSilently) {
        PlaySound(AudioSettings.Special1);
    }
    _stateController->SendFsmEvent(ReadyEvent);
}

void RestoreableState::SetRestore() {
    StartRestore(EResourceType::Food, 0);
}

void RestoreableState::StartRestore(EResourceType type, float closingLength) {
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    HideWorkingAnimation();
    ShowStep(1);
    _signalBus->Fire(RestoreableStartRestoreSignal{this, type, _currentTimeout - closingLength,
                                                   _maxTimeout - closingLength, _currentMultiplier});
}

bool RestoreableState::TickRestoreWithClosing(float closingLength, bool isPunchOnReady) {
    if (_currentState != EState::Restore) {
        return false;
    }
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        if (isPunchOnReady) {
            Punch();
        }
        return false;
    }
    // With a closing length of 3, a time left of 3 still gives false and 2.9 gives true, on each
    // tick until the source is ready.
    if (_currentTimeout >= closingLength) {
        return false;
    }
    _signalBus->Fire(RestoreableStopRestoreSignal{this});
    return true;
}

void RestoreableState::TickInternal() {
    if (_currentState != EState::Restore) {
        return;
    }
    // A multiplier of 2 halves the wait, and 0 holds the time left where it is.
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        Punch();
        return;
    }
    ShowStepOfProgress();
}

void RestoreableState::ShowStepOfProgress() {
    const int steps = static_cast<int>(_childObjects.size());
    if (steps < 2 || _maxTimeout <= 0) {
        return;
    }
    // Step 0 is the ready look, so progress is spread over steps 1 to the last. With 5 children
    // and 7.5 of 15 seconds left, 0.5 * 3 = 1.5 rounds to 2 and step 3 is shown. With 2 children
    // it stays at step 1.
    const float progress = (1 - _currentTimeout / _maxTimeout) * static_cast<float>(steps - 2);
    // Halves go to the even neighbour.
    const int step = static_cast<int>(std::nearbyint(progress));
    ShowStep(step + 1);
}

void RestoreableState::ShowStep(int index) {
    for (int step = 0; step < static_cast<int>(_childObjects.size()); ++step) {
        _childObjects[step]->SetActive(step == index);
    }
}

int RestoreableState::GetShownStep() const {
    for (int step = 0; step < static_cast<int>(_childObjects.size()); ++step) {
        if (_childObjects[step]->IsActiveSelf()) {
            return step;
        }
    }
    return -1;
}

void RestoreableState::HideWorkingAnimation() {
    if (WorkingAnimation != nullptr) {
        WorkingAnimation->Object().SetActive(false);
    }
}

void RestoreableState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    // With no working animation the ready look stays on during the work.
    if (WorkingAnimation == nullptr) {
        return;
    }
    ShowStep(-1);
    WorkingAnimation->Object().SetActive(true);
    TrackHandle track = WorkingAnimation->GetCurrent();
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (track != nullptr && balance != nullptr && balance->InteractionTime > 0) {
        // One pass of the animation lasts exactly the interaction.
        track->SetTime(0);
        // A 6-second track and a 3-second interaction give a scale of 2.
        track->TimeScale = track->GetDuration() / balance->InteractionTime;
    }
}

void RestoreableState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Work that finishes during a restore does not start the countdown over.
    if (_currentState == EState::Ready) {
        SetRestore();
    }
}

void RestoreableState::OnInteractionCancelled() {
    BaseState::OnInteractionCancelled();
    SetReady(true);
}

void RestoreableState::ToEndState() {
    BaseState::ToEndState();
    // Only the emptied look is set here; _currentState and the time left are not touched.
    ShowStep(1);
}

bool RestoreableState::IsInteractable() const {
    return BaseState::IsInteractable() && IsReady();
}

bool RestoreableState::IsShowingHint() const {
    return BaseState::IsShowingHint() && IsReady();
}

bool RestoreableState::IsAvailableBonus() const {
    return BaseState::IsAvailableBonus() && IsReady();
}

bool RestoreableState::CanBeFireworkRocketTarget() const {
    return CanBeRocketTarget && IsReady();
}

// The asked speed is kept apart from the one in force, so a freeze does not lose it: a 2 set while
// frozen runs as 0 and becomes 2 on thawing.
void RestoreableState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0 : multiplier;
    _signalBus->Fire(RestoreableSpeedChangedSignal{this, _currentMultiplier});
}

bool RestoreableState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

void RestoreableState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) {
        return;
    }
    _isFrozen = signal.Flag;
    // Applies the remembered speed again, now under the new flag, and tells listeners of the
    // result.
    SetSpeedMultiplier(_speedMultiplier);
}

void RestoreableState::AppliedBooster(const BoosterSceneSettings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == BoosterType::Acceleration && !settings.FloatParams.empty()) {
        // The booster's value replaces the earlier speed and is not multiplied with it.
        SetSpeedMultiplier(settings.FloatParams[0]);
    }
}

void RestoreableState::StartLightRestorable() {
    _materialAnimator->StartFlashing();
    SetLight(true);
}

void RestoreableState::StopLightRestorable() {
    _materialAnimator->StopFlashing();
    SetLight(false);
}

// Construct stores the result in _maxTimeout, the full length that each restore starts from; 15
// applies when there are no balance settings.
float RestoreableState::GetPeriod() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 15;
}

const ComponentType<RestoreableState> restoreableStateType;

}  // namespace Game
