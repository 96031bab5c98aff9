#include "engine/container/installer.h"
#include "map/resources/resource_manager.h"

namespace Game {

/// The level's stock. Its signal is the project's, so that the level's HUD, declared there, can follow it.
class ResourceManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<ResourceManager>().As<IResourceManager>();
        // TODO: bind the stock's achievement handler beside it, once the achievements exist.
    }
};

const ComponentType<ResourceManagerInstaller> resourceManagerInstallerType;

}  // namespace Game
