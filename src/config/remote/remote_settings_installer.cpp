#include "config/remote/available_configs_manager.h"
#include "config/remote/remote_settings_manager.h"
#include "engine/container/installer.h"

namespace Game {

/// The config index and the remote settings, with their signals. They stand apart from the pack manager's installer,
/// as the probe and the free-space check do, so that what reads remote settings can be tried without the level packs.
class RemoteSettingsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<AvailableConfigsUpdatedSignal, RemoteSettingsLoadedSignal, SomeRemoteSettingsLoadedSignal>();
        container.Bind<AvailableConfigsManager>();
        container.Bind<RemoteSettingsManager>();
    }
};

const ComponentType<RemoteSettingsInstaller> remoteSettingsInstallerType;

}  // namespace Game
