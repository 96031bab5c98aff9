/*
 * Sends one hide flag to the six parts of the level's interface and remembers it in `_uiHided`.
 * The command can only hide; showing again takes a call of `ShowUI`. Both go through `OnUICheat`,
 * which keeps the flag and the parts in step, so a new part to hide belongs there.
 */
#include "devtools/handlers/dev_mode_ui_handler.h"

#include "devtools/mode/dev_mode_signals.h"
#include "devtools/overlays/ui_fps_counter.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "fx/markers/fx_task_marker_failed_manager.h"
#include "fx/outline/fx_outline_manager.h"
#include "fx/player/fx_player.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/markers/task_marker_manager.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void DevModeUIHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeUIHandler::OnCommand);
}

void DevModeUIHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DevModeUIHandler::ShowUI() {
    // Without this test, a call while the interface is visible would still send a show request to
    // every part.
    if (_uiHided) {
        OnUICheat(false);
    }
}

void DevModeUIHandler::OnCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::HideUI) {
        return;
    }
    OnUICheat(true);
    PauseWindow::HideIfShowing(_gameWindowManagerMirror ? _gameWindowManagerMirror->GetManager() : nullptr);
}

void DevModeUIHandler::OnUICheat(bool hide) {
    // The flag is set before the parts are told, so a part that asks `IsUIHidden` during its call
    // gets the new answer.
    _uiHided = hide;
    _uiGameCanvas->OnDevHideUI(hide);
    _fxPlayer->OnDevHideUI(hide);
    _taskMarkerManager->OnDevHideUI(hide);
    _fxTaskMarkerFailedManager->OnDevHideUI(hide);
    _fxOutlineManager->OnDevHideUI(hide);
    _uiFpsCounter->OnDevHideUI(hide);
}

/// The level scope's handler of the command that hides the interface.
class DevModeUIHandlerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<DevModeUIHandler>(); }
};

const ComponentType<DevModeUIHandlerInstaller> devModeUIHandlerInstallerType;

}  // namespace Game
