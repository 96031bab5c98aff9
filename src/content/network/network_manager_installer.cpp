#include "config/version/version_signals.h"
#include "content/network/network_manager.h"
#include "content/network/network_signals.h"
#include "content/services/free_space_manager.h"
#include "engine/container/installer.h"

namespace Game {

/// The connectivity probe and the free-space check, with the signals of the content network. They stand apart from the
/// pack manager's installer so that a test of the content can do without the probe's requests.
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
