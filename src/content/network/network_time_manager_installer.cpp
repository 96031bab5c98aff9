/*
 * Puts the network clock into the container: the signal that tells of reloaded network time, and
 * the manager bound as a service beside it.
 */
#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "engine/container/installer.h"

namespace Game {

class NetworkTimeManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<NetworkTimeReloadedSignal>();
        container.Bind<NetworkTimeManager>();
    }
};

const ComponentType<NetworkTimeManagerInstaller> networkTimeManagerInstallerType;

}  // namespace Game
