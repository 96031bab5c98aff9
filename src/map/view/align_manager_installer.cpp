/*
 * Binds `AlignManager` in the container under `IAlignManager`, so map entities can depend on the
 * interface alone.
 */
#include "engine/container/installer.h"
#include "map/view/align_manager.h"

namespace Game {

class AlignManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<AlignManager>().As<IAlignManager>(); }
};

const ComponentType<AlignManagerInstaller> alignManagerInstallerType;

}  // namespace Game
