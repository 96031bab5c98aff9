/*
 * Binds the stub manager, whose initialization changes the game state, into the container of
 * whatever uses this installer.
 */
#include "content/services/stub_manager.h"
#include "engine/container/installer.h"

namespace Game {

class StubManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<StubManager>(); }
};

const ComponentType<StubManagerInstaller> stubManagerInstallerType;

}  // namespace Game
