#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/tap_interaction.h"

namespace Game {

/// A state that a worker starts and the player finishes: a worker is sent as usual, and once it has begun, each of the
/// player's `FloatParam0` taps makes it strike again; the work is done when the last tap is in. A segmented bar over
/// the object fills with the taps, the worker's start filling the first cell. Put it under a `ManyInteractController`.
class ManyInteractState final : public BaseState, public ITapInteraction {
public:
    enum class EState { None, Process, Fail, Complete };

    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    /// The taps, not the worker's strokes, count here.
    void OnInteractionProcessed(std::string_view /*event*/) override {}
    void OnInteractionFinished(int multiplier) override;

    void Tap() override;
    bool Tapping() override;
    bool IsStarted() const override { return _state == EState::Process; }
    bool IsEndInteraction() const override { return _state == EState::Fail || _state == EState::Complete; }
    bool IsCompleted() const { return _state == EState::Complete; }
    /// Back to waiting for a worker, with the bar gone.
    void ResetState();

    int GetProcessInteract() const { return _processInteract; }

private:
    /// The player's taps after the worker's start.
    float GetRequiredTaps() const;
    int GetCells() const { return static_cast<int>(GetRequiredTaps()); }

    EState _state = EState::None;
    int _processInteract = 0;
    bool _isTap = false;
};

}  // namespace Game
