#pragma once

#include "devtools/debug/base_debug_options_group.h"

namespace Game {

/// The base of the game's own option groups.
class CommonDebugGroup : public BaseDebugOptionsGroup {};

}  // namespace Game
