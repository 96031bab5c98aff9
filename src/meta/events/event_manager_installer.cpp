#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/events/event_config.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_signals.h"
#include "meta/events/event_skin.h"
#include "social/notifications/event_notification_handler.h"

namespace Game {

/// The timed events, with their designer data: the looks that events choose by name, and the stock events.
class EventManagerInstaller final : public Installer {
public:
    std::vector<EventConfig> EventStockConfigs;
    std::vector<EventSkin> EventSkins;
    /// In editor runs, read the project's own configuration files instead of downloading them.
    bool UseProjectConfig = false;

    void Describe(Fields& fields) override {
        fields("EventStockConfigs", EventStockConfigs);
        fields("EventSkins", EventSkins);
        fields("UseProjectConfig", UseProjectConfig);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<EventUpdatedSignal>();
        container.BindValue(EventStockConfigs).WithId("EventStockConfigs").For<EventManager>();
        container.BindValue(EventSkins).WithId("EventSkins").For<EventManager>();
        container.BindValue(UseProjectConfig).WithId("UseProjectConfig").For<EventManager>();
        container.Bind<EventManager>();
        container.Bind<EventNotificationHandler>();
    }
};

const ComponentType<EventManagerInstaller> eventManagerInstallerType;

}  // namespace Game
