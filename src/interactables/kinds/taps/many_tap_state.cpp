/*
 * Counts taps on an object and keeps its wobble, start effect and tap bar in line with the count.
 * `Enter` resets the series and subscribes to the pause and sublevel signals, and `Exit` undoes
 * this. Between them `_state` goes from `Fail` to `Process` with the first tap that does not
 * finish the series, and to `Complete` with the one that does. The bar is driven purely by
 * signals: started, updated and stopped.
 */
#include "interactables/kinds/taps/many_tap_state.h"

#include <cmath>

#include "engine/assets/templates/template.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "level/feedback/tap_bar_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

constexpr float HopPower = 0.05f;
constexpr float HopSeconds = 0.1f;
/// Effects stand this far towards the viewer.
constexpr float EffectDepth = 2;

}  // namespace

void ManyTapState::Describe(Fields& fields) {
    TapableState::Describe(fields);
    fields("ShakingSettings", ShakingSettings);
    fields("IsCooldown", IsCooldown);
}

void ManyTapState::Init() {
    TapableState::Init();
    // States that are not current share the object but have no bar to hide or show.
    if (_stateController->GetCurrentState() != this) {
        return;
    }
    const bool isHidden = !Object().IsActiveInHierarchy();
    if (isHidden) {
        // The bar is brought back just when the object was hidden at the previous call. A first
        // call on a visible object does neither, and leaves the bar to `Enter`.
        _signalBus->Fire(TapableBarStopedSignal{this});
    } else if (_isBarHidden) {
        StartRoutine(ShowBarAfterFrame());
    }
    _isBarHidden = isHidden;
}

void ManyTapState::Enter() {
    // Taken before `ResetState`, which moves the object to this position. The reset also fires the
    // bar's stop signal, so the started signal has to come after it.
    _initPosition = Object().GetLocalPosition();
    ResetState();
    StartWobble();
    Interactable = true;
    _isInteractaion = true;
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    PlayStartEffect();
    _signalBus->Fire(TapableBarStartedSignal{this, 0, GetRequiredCells()});
    _signalBus->Subscribe(this, &ManyTapState::OnGamePauseChanged);
    _signalBus->Subscribe(this, &ManyTapState::OnSubLevelChanged);
}

void ManyTapState::PlayStartEffect() {
    if (!FXSettings.OnStarted) {
        return;
    }
    const Game::BalanceSettings* balance = GetBalanceSettings();
    const Vector3 position = Object().GetPosition() - Vector3{0, 0, EffectDepth};
    const float life = balance != nullptr ? balance->InteractionTime : -1;
    if (_fxPlayer) {
        _fxPlayable = _fxPlayer->Play(FXSettings.OnStarted, std::make_shared<VectorPositionProvider>(position), life);
    }
}

void ManyTapState::StopStartEffect() {
    // The handle is weak, so the effect may already be gone by the time the state ends.
    if (FXPlayable* playable = _fxPlayable.Get()) {
        playable->Stop();
    }
    _fxPlayable = {};
}

void ManyTapState::Tick() {
    TapableState::Tick();
    if (IsCooldown && _state == EState::Process) {
        SendBar();
    }
}

void ManyTapState::Exit() {
    TapableState::Exit();
    _sequence.Kill();
    // After the unsubscribe below, the end of a pause would go unheard. A flag left set would
    // start the next wobble paused.
    _isWobblePaused = false;
    StopStartEffect();
    _signalBus->Unsubscribe(this, &ManyTapState::OnGamePauseChanged);
    _signalBus->Unsubscribe(this, &ManyTapState::OnSubLevelChanged);
    // A series left unfinished must not leave its bar on the screen.
    _signalBus->Fire(TapableBarStopedSignal{this});
}

void ManyTapState::OnDestroy() {
    TapableState::OnDestroy();
    // Sent here too, so that the bar goes even if no `Exit` came first.
    _signalBus->Fire(TapableBarStopedSignal{this});
}

void ManyTapState::OnInteractionFinished(int /*multiplier*/) {
    Interact();
}

void ManyTapState::Interact() {
    _isInteractaion = true;
    Jump();
    // Once complete, a further tap hops without raising the count, so the finishing tap that the
    // controller hands over a second time is not counted twice.
    if (_state != EState::Complete) {
        _processInteract += 1;
        SendBar();
        _state = EState::Process;
    }
    // A requirement of 2.5 is met by the third tap, while the bar shows 2 cells. Without a balance
    // the requirement is 0, and the first tap completes the series.
    if (GetRequiredTaps() <= static_cast<float>(_processInteract)) {
        Complete();
    }
}

void ManyTapState::Complete() {
    PlaySound(AudioSettings.Finish);
    _state = EState::Complete;
    _isInteractaion = false;
    _signalBus->Fire(TapableBarStopedSignal{this});
}

void ManyTapState::Jump() {
    PlaySound(AudioSettings.Interaction);
    Tweens::Jump(this, &Object(), Object().GetPosition(), HopPower, 1, HopSeconds);
}

// Goes round `Interact`, so there is no hop and no bar update. The series is already complete when
// the base method runs.
bool ManyTapState::TryChangeStateAfterFireworkRocketHit() {
    // As many taps as the series takes: a fraction counts as one more, or the finishing tap would fall short of it.
    _processInteract = static_cast<int>(std::ceil(GetRequiredTaps()));
    Complete();
    return TapableState::TryChangeStateAfterFireworkRocketHit();
}

void ManyTapState::ResetState() {
    _state = EState::Fail;
    _processInteract = 0;
    _signalBus->Fire(TapableBarStopedSignal{this});
    // Completing reaches into the wobble's swings too and would leave it still for good: a running wobble starts anew.
    const bool isWobbling = _sequence.IsActive();
    // A hop still under way is brought to its end first, so that it cannot move the object after
    // the position is restored.
    Tweens::Complete(&Object());
    Object().SetLocalPosition(_initPosition);
    if (isWobbling) {
        Object().SetLocalRotation(0);
        StartWobble();
    }
}

void ManyTapState::StartWobble() {
    // The old sequence goes first, or two wobbles would turn the same object. The new one takes
    // over the stored pause flag, so a reset during a pause does not set the object moving.
    _sequence.Kill();
    _sequence = Wobble(this, Object(), ShakingSettings.Power);
    _sequence.SetPaused(_isWobblePaused);
}

float ManyTapState::GetRequiredTaps() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0;
}

// Truncates, so 2.9 gives 2 cells, whereas the rocket hit rounds the same value up to 3 taps.
int ManyTapState::GetRequiredCells() const {
    return static_cast<int>(GetRequiredTaps());
}

void ManyTapState::SendBar() const {
    // The signal takes a non-const pointer, hence the cast in a const method.
    _signalBus->Fire(TapableBarUpdatedSignal{const_cast<ManyTapState*>(this), _processInteract, GetRequiredCells()});
}

void ManyTapState::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // Stored as well as applied, because `StartWobble` may replace the sequence before the pause
    // ends.
    _isWobblePaused = signal.Flag;
    _sequence.SetPaused(signal.Flag);
}

void ManyTapState::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    // A series whose object is hidden while it stays current, as thawed ice is until it forms again, has no bar to
    // bring back with its floor.
    if (signal.SubLevelType == GetCurrentSubLevel() && Object().IsActiveInHierarchy()) {
        StartRoutine(ShowBarAfterFrame());
    } else {
        _signalBus->Fire(TapableBarStopedSignal{this});
    }
}

Routine ManyTapState::ShowBarAfterFrame() {
    // The count is read after the wait, so taps made in the meantime are included in the bar.
    co_await EndOfFrame{};
    _signalBus->Fire(TapableBarStartedSignal{this, _processInteract, GetRequiredCells()});
}

const ComponentType<ManyTapState> manyTapStateType;

}  // namespace Game
