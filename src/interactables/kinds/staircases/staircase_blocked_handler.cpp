/*
 * Answers a tap with a `FastMessageWindow` showing one fixed message key; it does not itself check
 * whether the staircase is shut.
 */
#include "interactables/kinds/staircases/staircase_blocked_handler.h"

#include "engine/scene/component_type.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

const ComponentType<StaircaseBlockedHandler> staircaseBlockedHandlerType;

void StaircaseBlockedHandler::OnTap() {
    _windowManager->Show<FastMessageWindow>({std::string(MessageKey)});
}

}  // namespace Game
