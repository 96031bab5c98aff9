#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "config/sdk/sdk_availability_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/mail/mail_manager.h"
#include "ui/menu/events/event_window_signals.h"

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
        // The event windows of the menu fire it; it is declared here, where the inbox that hears it lives.
        container.DeclareSignal<EventWindowClosedSignal>();
        container.Bind<MailManager>();
        container.Bind<SDKAvailabilityManager>();
    }
};

const ComponentType<BackendManagerInstaller> backendManagerInstallerType;

}  // namespace Game
