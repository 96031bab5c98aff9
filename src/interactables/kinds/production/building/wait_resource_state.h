#pragma once

#include "interactables/framework/base_state.h"

namespace Game::Buildings {

/// A production building's waiting look: an ordinary state whose cost is what one cycle takes.
class WaitResourceState final : public BaseState {};

}  // namespace Game::Buildings
