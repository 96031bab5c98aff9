#include "content/icons/ui_icon_locator_addressable.h"
#include "content/packs/level_packs_addressables_collector.h"
#include "content/packs/pack_manager.h"
#include "engine/container/installer.h"

namespace Game {

/// The services of the whole run that find content for the game on top of the content services: the collector of the
/// level packs, which knows the packs on the device and finds the levels' settings in them, the facade through which
/// the rest of the game asks about packs, and the icons of the interface.
class ContentLookupInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<PackLoadStateChanged>();
        container.Bind<LevelPacksAddressablesCollector>().As<IPackCollector, ILevelSettingsProvider, ILoader>();
        container.Bind<PackManager>().As<IComicsProvider>();
        container.Bind<UIIconLocatorAddressable>().As<IUIIconLocator>();
    }
};

const ComponentType<ContentLookupInstaller> contentLookupInstallerType;

}  // namespace Game
