#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/notifications/android_local_notification_system.h"
#include "social/notifications/local_notification_signals.h"

namespace Game {

/// The local notifications of the whole run, and the hours of the day in which they may reach the player.
///
///     LocalNotificationSystemInstaller: {MinHour: 10, MaxHour: 20}
class LocalNotificationSystemInstaller final : public Installer {
public:
    int MinHour = 10;
    int MaxHour = 20;
    /// Traces every planned, cancelled and posted notification.
    bool IsLogging = false;

    void Describe(Fields& fields) override {
        fields("MinHour", MinHour);
        fields("MaxHour", MaxHour);
        fields("IsLogging", IsLogging);
    }

    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<ScheduleLocalNotificationSignal, CancelLocalNotificationSignal, LocalNotificationReceived>();
        container.BindValue(MinHour).WithId("MinHour").For<AndroidLocalNotificationSystem>();
        container.BindValue(MaxHour).WithId("MaxHour").For<AndroidLocalNotificationSystem>();
        container.BindValue(IsLogging).WithId("IsLogging").For<AndroidLocalNotificationSystem>();
        container.Bind<AndroidLocalNotificationSystem>();
    }
};

const ComponentType<LocalNotificationSystemInstaller> localNotificationSystemInstallerType;

}  // namespace Game
