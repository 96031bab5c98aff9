#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "config/sdk/sdk_availability_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

class BackendManagerInstaller final : public Installer {
public:
    /// Made when the first scene brought no start-up log-in, as in a test or a scene started on its own.
    Asset<Template> BrainCloud;

    void Describe(Fields& fields) override { fields("BrainCloud", BrainCloud); }

    void InstallBindings(DiContainer& container) override {
        if (!Scenes::FindComponent<BrainCloudInitializer>(Inactive::Include)) {
            container.Instantiate(BrainCloud);
        }
        container.DeclareSignal<ChatMessageUpdatedSignal, ChatMessageDeleteSignal, ChatUpdatedSignal,
                                PrivateMessageUpdatedSignal, InboxChangedSignal, LevelProgressSignal,
                                UserRegisteredOnBackendSignal, ServerApiLoadedSignal, LocationInfoUpdatedSignal>();
        container.Bind<BackendManager>().As<ISaveDataPusher>();
        // TODO: Bind MailManager once the server mail inbox is built.
        container.Bind<SDKAvailabilityManager>();
    }
};

const ComponentType<BackendManagerInstaller> backendManagerInstallerType;

}  // namespace Game
