#include "engine/container/installer.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"

namespace Game {

class ChestManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ChestOpenSignal>();
        container.DeclareSignal<ChestGetSignal>();
        container.Bind<ChestManager>();
        // TODO: declare the booster chest's signal and bind its manager once the booster chest exists.
    }
};

const ComponentType<ChestManagerInstaller> chestManagerInstallerType;

}  // namespace Game
