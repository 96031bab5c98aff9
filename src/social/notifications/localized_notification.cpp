/*
 * Builds the signal that plans a notification, with the title and text already looked up. The
 * short form derives both keys from the id and hands over to the long one; neither fires the
 * signal, which is left to the caller.
 */
#include "social/notifications/localized_notification.h"

#include "core/localization/localization_system.h"

namespace Game {

ScheduleLocalNotificationSignal LocalizedNotification(const LocalizationSystem& localization, std::string_view id,
                                                      std::string_view titleKey, std::string_view textKey,
                                                      Engine::DateTime time) {
    return {.NotificationId = std::string(id),
            .Title = localization._(titleKey),
            .Text = localization._(textKey),
            .Time = time};
}

ScheduleLocalNotificationSignal LocalizedNotification(const LocalizationSystem& localization, std::string_view id,
                                                      Engine::DateTime time) {
    // The id "energyrestored" gives "ui.notification.energyrestored.title" and
    // "ui.notification.energyrestored.text".
    const std::string prefix = "ui.notification." + std::string(id);
    return LocalizedNotification(localization, id, prefix + ".title", prefix + ".text", time);
}

}  // namespace Game
