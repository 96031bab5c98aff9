#pragma once

namespace Game {

class GameWindowManagerMirror;

/// A developer command that acts during a level first puts the pause window away, so that its effect is seen.
void HideLevelPauseWindow(const GameWindowManagerMirror* mirror);

}  // namespace Game
