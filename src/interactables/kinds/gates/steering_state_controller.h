#pragma once

#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/gates/button_gate.h"

namespace Game {

/// A gate that opens when all its push buttons are down. At its last state it sinks a depth layer, drawn behind what
/// stands on it, unless `LastStateOnDownLayer` is cleared.
class SteeringStateController : public ButtonGate<ButtonController> {
public:
    bool LastStateOnDownLayer = true;

    void Describe(Fields& fields) override;
    void NextState() override;
};

}  // namespace Game
