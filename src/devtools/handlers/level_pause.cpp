/*
 * Hides the pause window if the level's window manager is showing it, and does nothing when the
 * mirror or its manager is null.
 */
#include "devtools/handlers/level_pause.h"

#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void HideLevelPauseWindow(const GameWindowManagerMirror* mirror) {
    GameWindowManager* levelWindows = mirror ? mirror->GetManager() : nullptr;
    if (levelWindows && levelWindows->IsShowingWindow<PauseWindow>()) {
        levelWindows->Hide<PauseWindow>();
    }
}

}  // namespace Game
