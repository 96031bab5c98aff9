#pragma once

#include "interactables/kinds/taps/many_tap_state.h"

namespace Game {

/// A fallen meteor that the player taps apart; its arrival thuds (its `OnEnter` sound) and shakes the level camera for
/// a second.
class MeteorState final : public ManyTapState {
public:
    void Enter() override;
};

}  // namespace Game
