#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

/// A pool of piranhas across a way: a plain forward object under a name of its own, so that level data and the bot can
/// tell it apart. Its last state sinks one layer, behind its former neighbours.
class PiranhaHole final : public ForwardStateController {};

}  // namespace Game
