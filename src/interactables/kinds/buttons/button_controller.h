#pragma once

#include "interactables/framework/forward_state_controller.h"
#include "interactables/kinds/buttons/button.h"

namespace Game {

/// What every button does for its subscribers, on the controller that it moves with: state 0 shows it released, the
/// later states pressed.
template <class Controller>
class PressableButton : public Controller, public IButton {
public:
    /// Told of each reported press, in subscription order.
    ButtonSubscribers Press;

    /// Released, and no longer completed.
    void Return() override {
        Controller::SetState(0);
        _isCompleted = false;
    }
    void Complete() override { _isCompleted = true; }
    void Subscrube(const void* subscriber, ButtonAction action) override { Press.Add(subscriber, std::move(action)); }
    /// Releases the button unless a subscriber completed it; for level scripts.
    void Checked() {
        if (!_isCompleted) {
            Return();
        }
    }

    bool IsCompleted() const { return _isCompleted; }

protected:
    bool _isCompleted = false;
};

/// A push button that a worker presses. After each press it tells its subscribers and springs back to state 0 unless
/// one of them completed it.
class ButtonController : public PressableButton<ForwardStateController> {
public:
    void OnInteractionFinished(int multiplier) override;
};

/// A button that steps through its own states on each press and, once at its last state (or its first one that takes
/// no work), reports every further press. It never springs back by itself.
class InfinityButtonController final : public PressableButton<StateController> {
public:
    void OnInteractionFinished(int multiplier) override;
};

/// A push button that stays pressed after its first press, whatever its subscribers did, until one calls `Return`;
/// the bridges use it.
class MapTrigger final : public PressableButton<ForwardStateController> {
public:
    MapTrigger() { LastStateOnDownLayer = true; }

    void OnInteractionFinished(int multiplier) override;
};

}  // namespace Game
