/*
 * Turns two developer commands into a push of `AddedCount` units to the level's resource manager,
 * then puts the pause window away. The bus delivers commands from `Initialize` until `Dispose`,
 * and commands meant for other handlers pass through `OnCommand` without effect.
 */
#include "devtools/handlers/dev_mode_resources_handler.h"

#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "map/resources/resource_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void DevModeResourcesHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeResourcesHandler::OnCommand);
}

void DevModeResourcesHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DevModeResourcesHandler::OnCommand(const DevModeCommandSignal& signal) {
    // Food is the starting value, so `AddFood` passes both branches unchanged, and a command of
    // another kind returns before the stock is touched.
    EResourceType type = EResourceType::Food;
    if (signal.Command == ECommand::AddMaterials) {
        type = EResourceType::Wood;
    } else if (signal.Command != ECommand::AddFood) {
        return;
    }
    _resourceManager->Push({ResourceStack{.ResourceCount = AddedCount, .ResourceType = type}});
    // The mirror is an optional injection, so a null manager is passed when there is none.
    PauseWindow::HideIfShowing(_gameWindowManager ? _gameWindowManager->GetManager() : nullptr);
}

/// The level scope's handler of the stock commands.
class DevModeResourcesHandlerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<DevModeResourcesHandler>(); }
};

const ComponentType<DevModeResourcesHandlerInstaller> devModeResourcesHandlerInstallerType;

}  // namespace Game
