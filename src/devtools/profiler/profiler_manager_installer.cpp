/*
 * Binds the profiler manager in the container, so that other classes can have it injected rather
 * than create it.
 */
#include "devtools/profiler/profiler_manager.h"
#include "engine/container/installer.h"

namespace Game {

class ProfilerManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<ProfilerManager>(); }
};

const ComponentType<ProfilerManagerInstaller> profilerManagerInstallerType;

}  // namespace Game
