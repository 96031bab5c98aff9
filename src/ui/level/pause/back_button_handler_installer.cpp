/*
 * Declares the back signal and binds the handler that subscribes to it, so both ends are
 * registered in the same container together.
 */
#include "engine/container/installer.h"
#include "ui/level/pause/back_button_handler.h"

namespace Game {

class BackButtonHandlerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BackButtonPressedSignal>();
        container.Bind<BackButtonHandler>();
    }
};

const ComponentType<BackButtonHandlerInstaller> backButtonHandlerInstallerType;

}  // namespace Game
