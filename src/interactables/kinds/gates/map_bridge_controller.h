#pragma once

#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/gates/button_gate.h"

namespace Game {

/// A bridge that lowers, one state on, once every one of its levers (map triggers) has been thrown; at its last state
/// it always sinks a depth layer, so that workers cross over it.
class MapBridgeController final : public ButtonGate<MapTrigger> {
public:
    void NextState() override { NextStateSinking(true); }
};

}  // namespace Game
