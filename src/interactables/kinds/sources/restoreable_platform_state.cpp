/*
 * Runs a restore that ends in an animation. Init fetches the animation's track, SetRestore starts
 * the countdown and announces a bar shortened by the animation's length, and TickInternal stops
 * the bar and shows the animation's step once the time left drops below that length. SetReady,
 * reached when the countdown runs out, rewinds the track for the next round.
 */
#include "interactables/kinds/sources/restoreable_platform_state.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "level/feedback/restoreable_signals.h"

namespace Game {

namespace {

constexpr int AnimationStep = 2;

}  // namespace

void RestoreablePlatformState::Describe(Fields& fields) {
    RestoreableState::Describe(fields);
    fields("RestoreableAnimation", RestoreableAnimation);
    fields("InteractAnimation", InteractAnimation);
    fields("IsPunchOnReady", IsPunchOnReady);
}

// The track is fetched before the base Init, which may call SetReady, and that override rewinds
// it.
void RestoreablePlatformState::Init() {
    if (RestoreableAnimation != nullptr) {
        _restoreableTrack = RestoreableAnimation->GetCurrent();
        if (_restoreableTrack != nullptr) {
            _restoreableTrack->SetTime(0);
        }
    }
    if (InteractAnimation != nullptr) {
        SetInteractAnimation(InteractAnimation);
    }
    RestoreableState::Init();
}

void RestoreablePlatformState::SetReady(bool isSilently) {
    if (_restoreableTrack != nullptr) {
        _restoreableTrack->SetTime(0);
    }
    RestoreableState::SetReady(isSilently);
}

void RestoreablePlatformState::SetRestore() {
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    HideWorkingAnimation();
    ShowStep(1);
    const ResourceStacks give = GetProvidedResources();
    const EResourceType type = give.empty() ? EResourceType::Food : give.front().ResourceType;
    const float length = GetRestoreAnimationLength();
    // The bar takes the type of the first provided resource, or Food when there is none. With 15
    // seconds in all and a 3-second animation it is given 12 of 12.
    _signalBus->Fire(
        RestoreableStartRestoreSignal{this, type, _currentTimeout - length, _maxTimeout - length, _currentMultiplier});
}

void RestoreablePlatformState::TickInternal() {
    if (_currentState != EState::Restore) {
        return;
    }
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        if (IsPunchOnReady) {
            Punch();
        }
        return;
    }
    // Without a usable track the length is 0, and the time left is above 0 here, so the animation
    // step is never shown.
    if (_currentTimeout < GetRestoreAnimationLength()) {
        _signalBus->Fire(RestoreableStopRestoreSignal{this});
        ShowStep(AnimationStep);
    }
}

float RestoreablePlatformState::GetRestoreAnimationLength() const {
    if (_restoreableTrack == nullptr || RestoreableAnimation == nullptr || RestoreableAnimation->TimeScale <= 0) {
        return 0;
    }
    // An End of 2 at a TimeScale of 0.5 lasts 4 seconds.
    return _restoreableTrack->End / RestoreableAnimation->TimeScale;
}

const ComponentType<RestoreablePlatformState> restoreablePlatformStateType;

}  // namespace Game
