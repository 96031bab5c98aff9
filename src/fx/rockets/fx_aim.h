#pragma once

#include "core/prelude.h"

namespace Game {

/// The pulsing mark over an object that a fireworks strike is about to hit. Its manager places and pulses it.
class FXAim final : public Component {};

}  // namespace Game
