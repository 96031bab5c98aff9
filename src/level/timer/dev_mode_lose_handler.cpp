/*
 * Answers the developer command Lost by setting the level's clock to zero and closing the pause
 * window if it is up.
 */
#include "level/timer/dev_mode_lose_handler.h"

#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "level/timer/time_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void DevModeLoseHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeLoseHandler::OnCommand);
}

void DevModeLoseHandler::OnCommand(const DevModeCommandSignal& signal) {
    // The signal is shared by the developer commands, so the others have to be passed over here.
    if (signal.Command != ECommand::Lost) {
        return;
    }
    // The last second then runs out as usual.
    _timeManager->SetTimeToZero();
    // The window manager is fetched through the mirror at the moment of the command, not held from
    // construction.
    PauseWindow::HideIfShowing(_gameWindowManagerMirror->GetManager());
}

}  // namespace Game
