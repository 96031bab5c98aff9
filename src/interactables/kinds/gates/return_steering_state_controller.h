#pragma once

#include "interactables/kinds/gates/steering_state_controller.h"

namespace Game {

/// A gate that stands open only while a button is pressed: state 1 from each press, state 0 again when a held
/// (clamped) button among its buttons is let go. Its buttons are not kept down.
class ReturnSteeringStateController final : public SteeringStateController {
public:
    void Initialize() override;
    void Click(IButton& button) override;
    /// A held button of its own is back up.
    void Cancel(IButton& button);

private:
    void UpdateBonuses();
};

}  // namespace Game
