#include "engine/container/installer.h"
#include "map/resources/resource_manager.h"
#include "social/achievements/resource_manager_achivement_handler.h"

namespace Game {

/// The level's stock. Its signal is the project's, so that the level's HUD, declared there, can follow it.
class ResourceManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<ResourceManager>().As<IResourceManager>();
        container.Bind<ResourceManagerAchivementHandler>();
    }
};

const ComponentType<ResourceManagerInstaller> resourceManagerInstallerType;

}  // namespace Game
