#include "config/remote/available_configs_manager.h"
#include "config/remote/remote_settings_manager.h"
#include "engine/container/installer.h"

namespace Game {

/// The config index and the remote settings, with their signals.
// TODO: leave these to the pack manager's installer, once it exists.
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
