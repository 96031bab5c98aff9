#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace Engine {

/// Passes one of SDL's events on to the input queue or the runtime. `windowSize` is in the points that SDL reports
/// the mouse in, which on a high-density screen are larger than pixels.
void ForwardSdlEvent(const SDL_Event& event, Vector2 windowSize);

}  // namespace Engine
