/*
 * Declares the signal that the cheat registry fires and binds the registry itself, both in the
 * container being installed.
 */
#include "devtools/cheats/cheat_system.h"
#include "engine/container/installer.h"

namespace Game {

class CheatSystemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CheatUpdatedSignal>();
        container.Bind<CheatSystem>();
    }
};

const ComponentType<CheatSystemInstaller> cheatSystemInstallerType;

}  // namespace Game
