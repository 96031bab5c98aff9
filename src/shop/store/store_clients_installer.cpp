#include "backend/startup/brain_cloud_initializer.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "services/store/server_store_service.h"
#include "shop/store/store_clients.h"

namespace Game {

/// The store clients, and the check of receipts with the server. It follows the backend's installer, which makes the
/// run's backend client.
class StoreClientsInstaller final : public Installer {
public:
    StoreClients::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        Services::IBackendClient* backend = BrainCloudInitializer::Wrapper;
        if (!backend) {
            throw ContainerError("StoreClientsInstaller: the backend's installer must come first");
        }
        container.BindValue(Settings).For<StoreClients>();
        container.Bind<StoreClients>();
        container.Bind<Services::ServerReceiptVerifier>(std::ref(*backend)).As<Services::IReceiptVerifier>();
    }
};

const ComponentType<StoreClientsInstaller> storeClientsInstallerType;

}  // namespace Game
