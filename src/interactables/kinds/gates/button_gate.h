#pragma once

#include <vector>

#include "engine/data/fields.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/buttons/button.h"

namespace Game {

/// A gate worked by no worker of its own but by its buttons, separate level objects: it moves one state on once every
/// button has been pressed, in any order, each kept down. Without buttons it moves on at once. It takes no bonus.
template <class Button>
class ButtonGate : public StateController {
public:
    std::vector<Button*> Buttons;

    void Describe(Fields& fields) override {
        StateController::Describe(fields);
        fields("Buttons", Buttons);
    }

    /// Its `Click` is given to every button here, on the virtual operation, so that a derived gate hears the presses.
    void Initialize() override {
        StateController::Initialize();
        if (Buttons.empty()) {
            OnInteractionFinished(1);
            return;
        }
        for (Button* button : Buttons) {
            if (button != nullptr) {
                // A button outlives what it operates.
                button->Subscrube(this, [this](IButton& pressed) {
                    if (!IsDestroyed()) {
                        Click(pressed);
                    }
                });
            }
        }
    }

    void OnInteractionFinished(int multiplier) override {
        StateController::OnInteractionFinished(multiplier);
        NextState();
    }

    bool IsAvailableBonus() const override { return false; }

    /// A press of one of its buttons, before the button decides whether to spring back.
    virtual void Click(IButton& button) {
        button.Complete();
        ++_countPressedButton;
        if (_countPressedButton == static_cast<int>(Buttons.size())) {
            OnInteractionFinished(1);
        }
    }

protected:
    /// On to the next state, and one depth layer back when that is the last and `sink` holds.
    void NextStateSinking(bool sink) {
        StateController::NextState();
        if (sink && IsLastState()) {
            SinkLayers();
        }
    }

    int _countPressedButton = 0;
};

}  // namespace Game
