#pragma once

#include "engine/math/rect.h"

namespace Engine {

/// The surface that the game is shown on, in pixels from its lower left corner.
namespace Screen {

int Width();
int Height();
Vector2 Size();
Rect Bounds();

/// For the window, when it is resized. Neither side falls below one pixel.
void SetSize(int width, int height);

}  // namespace Screen

}  // namespace Engine
