#include "content/bundles/addressable_manager.h"
#include "content/bundles/common_bundle_provider_from_addressable.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The content services of the whole run: the start-up of the downloadable content, its shared assets and the
/// level packs.
class PackManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<AddressableManager>();
        container.Bind<CommonBundleProviderFromAddressable>().As<IBundleProvider>();
    }
};

const ComponentType<PackManagerInstaller> packManagerInstallerType;

}  // namespace Game
