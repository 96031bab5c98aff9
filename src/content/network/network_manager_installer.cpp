#include "config/version/version_signals.h"
#include "content/network/network_manager.h"
#include "content/network/network_signals.h"
#include "content/services/free_space_manager.h"
#include "engine/container/installer.h"

namespace Game {

/// The connectivity probe and the free-space check, with the signals of the content network.
// TODO: leave these to the pack manager's installer, once it exists.
class NetworkManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<NetworkStatusChangedSignal, NetworkErrorSignal, NetworkForceCheckSignal>();
        container.DeclareSignal<SpaceErrorSignal, GameVersionChangedSignal>();
        container.Bind<NetworkManager>();
        container.Bind<FreeSpaceManager>();
    }
};

const ComponentType<NetworkManagerInstaller> networkManagerInstallerType;

}  // namespace Game
