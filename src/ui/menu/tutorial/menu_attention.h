#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Game {

class MenuTutorialManager;
class WindowManager;
class WindowQueueManager;

/// What holds the player's eye in the menu: a story dialogue that shows or waits its turn, and the menu tips, shown or
/// queued. A window that the menu opens by itself, as an event's or a sale's, waits until neither is left: under a
/// tip's shade it would take no tap, and the tap meant for it would land on the story above it.
///
///     co_await _menuAttention->WaitUntilFree();
class MenuAttention final : public Service {
public:
    bool IsHeld() const;
    /// Ends once nothing holds the eye, a frame later at the soonest. What the end of a story brings, as the daily
    /// rewards' tip, comes in the frame after the story has hidden, so the wait gives it that frame.
    Engine::Routine WaitUntilFree();

private:
    bool IsStoryTold() const;

    Inject<MenuTutorialManager> _menuTutorialManager;
    Inject<WindowManager> _windowManager;
    Inject<WindowQueueManager> _windowQueueManager;
};

}  // namespace Game
