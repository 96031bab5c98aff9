/*
 * Declares the access type's change signal and binds the manager that fires it, so that both live
 * in the same container.
 */
#include "engine/container/installer.h"
#include "meta/access/game_access_manager.h"

namespace Game {

class GameAccessManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<GameAccessTypeChangedSignal>();
        container.Bind<GameAccessManager>();
    }
};

const ComponentType<GameAccessManagerInstaller> gameAccessManagerInstallerType;

}  // namespace Game
