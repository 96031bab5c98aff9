/*
 * Carries the configured pairs of downloadable content and premium product into the container,
 * where they are bound for SteamDlcManager. The signal is declared here as well, because the
 * manager fires it whenever it records an id.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "shop/store/steam_dlc_manager.h"

namespace Game {

/// Which downloadable content of the desktop store grants which premium product.
class SteamDlcManagerInstaller final : public Installer {
public:
    SteamDlcSettings SteamDlcSettings;

    void Describe(Fields& fields) override { fields("SteamDlcSettings", SteamDlcSettings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DebugSteamDlcReceiveSignal>();
        container.BindValue(SteamDlcSettings).For<SteamDlcManager>();
        container.Bind<SteamDlcManager>();
    }
};

const ComponentType<SteamDlcManagerInstaller> steamDlcManagerInstallerType;

}  // namespace Game
