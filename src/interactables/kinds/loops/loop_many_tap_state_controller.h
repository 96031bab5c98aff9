#pragma once

#include <vector>

#include "interactables/kinds/cooldowns/timed_state_controller.h"

namespace Game {

class BaseState;

/// One element of a loop: one of the object's own states, and how long it stays current.
struct LoopSettings {
    BaseState* State = nullptr;
    float MinCooldown = 0;
    float MaxCooldown = 0;
    bool IsNeedCooldownBar = false;

    void Describe(Fields& fields);
};

/// The controller of an object that cycles through a block of timed states until the player catches it: each element
/// stays current for a random time, shakes and sounds a warning over its last fifth, and hands on to the next, the
/// last to the first. A tap on an element stops the cycle for good; an element that is not a tap series with effects
/// is then caught: the object goes. The timer runs only in play, unpaused, while the object's screen is shown.
class LoopManyTapStateController final : public TimedStateController {
public:
    enum class EState { Start, Waiting, Process, PreComplete, Complete };

    bool JoltingOnLowTime = true;
    std::vector<LoopSettings> CooldownStates;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;

    /// On to the next element while the cycle runs; once it has stopped, out of the block.
    void NextState() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;

    EState GetLoopState() const { return _state; }
    bool IsLoopActive() const { return _isLoopActive; }

private:
    void StartElement();
    void CountDown();
    /// The element whose state is the current one; none outside the block.
    const LoopSettings* CurrentElement() const;
    bool IsBarShownFor(int element) const;
    int IndexOf(const BaseState* state) const;
    void Recompute();
    void Restart() override;

    EState _state = EState::Start;
    int _currentLoopElement = 0;
    bool _isCooldownState = false;
    bool _isLoopActive = false;
};

}  // namespace Game
