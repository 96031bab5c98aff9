#pragma once

#include "engine/tween/tween.h"
#include "interactables/kinds/taps/shaking_settings.h"
#include "interactables/kinds/taps/tapable_state.h"

namespace Game {

class FXPlayable;
struct GamePauseChangedSignal;
struct SubLevelChangedSignal;

/// A state that the player finishes alone by tapping the object `FloatParam0` times. While it is current the object
/// wobbles; each tap makes it hop and fills one cell of the tap bar over it, and the last tap completes the state so
/// that the controller moves on. Put it under a `ManyTapController`, which routes the taps.
class ManyTapState : public TapableState {
public:
    enum class EState { Fail, Process, Complete };

    Game::ShakingSettings ShakingSettings;
    /// Re-sends the bar every tick while tapping; set by the ice.
    bool IsCooldown = false;

    void Describe(Fields& fields) override;

    // Life cycle.
    /// Run again when a hidden corner sinks the object or brings it back: the bar of the current series goes with it.
    void Init() override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void OnDestroy() override;

    // Taps.
    /// One tap.
    virtual void Interact();
    /// No start sound or effect.
    void OnInteractionStarted() override {}
    /// A tap; the multiplier means nothing here.
    void OnInteractionFinished(int multiplier) override;
    /// The `Interaction` sound and a small hop in place.
    void Jump() override;
    /// The rocket completes the series at once.
    bool TryChangeStateAfterFireworkRocketHit() override;

    /// Back to waiting for the first tap, with the bar gone and the object in its place.
    void ResetState();
    bool IsStarted() const { return _state == EState::Process; }
    bool IsEndInteraction() const { return _state == EState::Fail || _state == EState::Complete; }
    bool IsCompleted() const { return _state == EState::Complete; }
    void SetCooldown(bool isCooldown) { IsCooldown = isCooldown; }
    int GetProcessInteractCount() const { return _processInteract; }
    /// Taps needed: the balance's `FloatParam0`, truncated wherever it is shown.
    float GetRequiredTaps() const;

protected:
    void Complete();
    void SendBar() const;
    int GetRequiredCells() const;

    int _processInteract = 0;
    EState _state = EState::Fail;

private:
    /// The endless wobble from its start, paused while the game is.
    void StartWobble();
    void PlayStartEffect();
    void StopStartEffect();
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    Routine ShowBarAfterFrame();

    Weak<FXPlayable> _fxPlayable;
    Vector3 _initPosition;
    Engine::TweenSequence _sequence;
    bool _isWobblePaused = false;
    /// Its bar was taken down while a hidden corner held the object.
    bool _isBarHidden = false;
};

}  // namespace Game
