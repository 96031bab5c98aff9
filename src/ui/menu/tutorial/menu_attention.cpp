/*
 * Tells whether a story dialogue or a menu tip occupies the player, and lets a routine wait until
 * neither does. Both answers are read afresh from the window managers and the tutorial queue, so
 * no state is kept here.
 */
#include "ui/menu/tutorial/menu_attention.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"

namespace Game {

bool MenuAttention::IsHeld() const {
    return IsStoryTold() || _menuTutorialManager->IsTeaching();
}

Engine::Routine MenuAttention::WaitUntilFree() {
    // A new story may be queued while the second wait runs, so both conditions are checked
    // together before the routine ends.
    do {
        co_await While{[this] { return IsStoryTold(); }};
        co_await While{[this] { return _menuTutorialManager->IsTeaching(); }};
    } while (IsHeld());
}

bool MenuAttention::IsStoryTold() const {
    // A story leaves the queue as it starts to hide, and stays on screen while it fades.
    const std::vector<WindowData>& queue = _windowQueueManager->WindowQueue();
    const bool isQueued = std::ranges::any_of(
        queue, [](const WindowData& entry) { return dynamic_cast<const DialogueWindow*>(entry.Window.Get()); });
    return isQueued || _windowManager->IsShowingWindow<DialogueWindow>();
}

}  // namespace Game
