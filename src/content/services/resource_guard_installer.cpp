/*
 * Binds the resource guard as a component on a new object of its own, named "ResourceGuard".
 */
#include "content/services/resource_guard.h"
#include "engine/container/installer.h"

namespace Game {

class ResourceGuardInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.BindNewObject<ResourceGuard>("ResourceGuard"); }
};

const ComponentType<ResourceGuardInstaller> resourceGuardInstallerType;

}  // namespace Game
