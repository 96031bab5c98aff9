/*
 * Listens for unlocks from Construct until Dispose and shows a short message for each while
 * developer mode is on.
 */
#include "social/achievements/dev_fast_message_achievement_handler.h"

#include "devtools/mode/dev_mode_manager.h"
#include "engine/container/signal_bus.h"
#include "social/achievements/achievement_signals.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void DevFastMessageAchievementHandler::Construct() {
    _signalBus->Subscribe(this, &DevFastMessageAchievementHandler::OnAchievementUnlocked);
}

void DevFastMessageAchievementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DevFastMessageAchievementHandler::OnAchievementUnlocked(const AchievementUnlockedSignal& signal) {
    // The flag is read at each unlock and not at the subscription, so switching the mode takes
    // effect from the next one.
    if (_devModeManager->DevModeFlag) {
        // "Achievement: {0}", with the id.
        _windowManager->Show<FastMessageWindow>({std::string("ui.toast.achievement"), signal.AchievementId});
    }
}

}  // namespace Game
