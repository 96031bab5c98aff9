#include "backend/startup/brain_cloud_initializer.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "shop/store/steam_store_client.h"

namespace Game {

/// The desktop store's client. It follows the backend's installer, which makes the run's backend client.
class SteamStoreClientInstaller final : public Installer {
public:
    SteamStoreClient::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        if (!BrainCloudInitializer::Wrapper) {
            throw ContainerError("SteamStoreClientInstaller: the backend's installer must come first");
        }
        container.BindValue(Settings).For<SteamStoreClient>();
        container.Bind<SteamStoreClient>();
    }
};

const ComponentType<SteamStoreClientInstaller> steamStoreClientInstallerType;

}  // namespace Game
