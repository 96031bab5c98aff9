/*
 * Binds the registry to its interface, so that users inject IBuildingManager without depending on
 * the class that keeps the lists.
 */
#include "engine/container/installer.h"
#include "map/buildings/building_manager.h"

namespace Game {

class BuildingManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<BuildingManager>().As<IBuildingManager>(); }
};

const ComponentType<BuildingManagerInstaller> buildingManagerInstallerType;

}  // namespace Game
