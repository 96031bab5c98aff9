#include "content/packs/level_packs_addressables_collector.h"
#include "content/packs/pack_manager.h"
#include "engine/container/installer.h"

namespace Game {

/// The collector of the level packs, which knows the packs on the device and finds the levels' settings in them, and
/// the facade through which the rest of the game asks about packs. It needs the content services of the run.
class LevelPacksCollectorInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<PackLoadStateChanged>();
        container.Bind<LevelPacksAddressablesCollector>().As<IPackCollector, ILevelSettingsProvider, ILoader>();
        container.Bind<PackManager>();
    }
};

const ComponentType<LevelPacksCollectorInstaller> levelPacksCollectorInstallerType;

}  // namespace Game
