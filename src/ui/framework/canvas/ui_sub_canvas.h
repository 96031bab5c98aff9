#pragma once

#include "ui/framework/canvas/screen_canvas.h"

namespace Game {

/// The canvas of the menu scene.
class UISubCanvas final : public ScreenCanvas {};

}  // namespace Game
