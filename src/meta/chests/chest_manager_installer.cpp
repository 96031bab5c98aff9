/*
 * Declares the chest signals and binds both chest managers in the dependency container, with a
 * static component type object making the installer known to the engine.
 */
#include "engine/container/installer.h"
#include "meta/chests/booster_chest_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"

namespace Game {

class ChestManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ChestOpenSignal>();
        container.DeclareSignal<ChestGetSignal>();
        container.DeclareSignal<BoosterChestInitializedSignal>();
        container.Bind<ChestManager>();
        container.Bind<BoosterChestManager>();
    }
};

const ComponentType<ChestManagerInstaller> chestManagerInstallerType;

}  // namespace Game
