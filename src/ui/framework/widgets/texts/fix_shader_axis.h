#pragma once

#include "core/prelude.h"

namespace Game {

/// Marks a graphic whose material reads its axes as the art has them. It carries no behaviour of its own.
class FixShaderAxis final : public Component {};

}  // namespace Game
