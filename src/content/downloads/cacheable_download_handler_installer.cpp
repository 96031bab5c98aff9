/*
 * Binds CacheableDownloadHandler in the container; the installer's component type is a constant at
 * namespace scope.
 */
#include "content/downloads/cacheable_download_handler.h"
#include "engine/container/installer.h"

namespace Game {

class CacheableDownloadHandlerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<CacheableDownloadHandler>(); }
};

const ComponentType<CacheableDownloadHandlerInstaller> cacheableDownloadHandlerInstallerType;

}  // namespace Game
