#pragma once

#include "engine/async/routine.h"
#include "engine/math/vector.h"

/// What a hand does, through the input queue. Each ends in the frame that shows its last step to the game.
namespace Engine::Gestures {

/// Waits until everything in the input queue has been shown.
Routine Settle();

Routine Hold(Vector2 position, double seconds);
Routine Tap(Vector2 position);
Routine Drag(Vector2 from, Vector2 to, double seconds);

/// As when the window is minimised or restored.
void SetInBackground(bool isInBackground);

}  // namespace Engine::Gestures
