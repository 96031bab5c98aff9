#pragma once

#include <string_view>

#include "social/notifications/local_notification_signals.h"

namespace Game {

class LocalizationSystem;

/// A notification whose title and text are the texts of these keys in the player's language now.
ScheduleLocalNotificationSignal LocalizedNotification(const LocalizationSystem& localization, std::string_view id,
                                                      std::string_view titleKey, std::string_view textKey,
                                                      Engine::DateTime time);
/// With the game's own keys for that id: "ui.notification.ID.title" and "ui.notification.ID.text".
ScheduleLocalNotificationSignal LocalizedNotification(const LocalizationSystem& localization, std::string_view id,
                                                      Engine::DateTime time);

}  // namespace Game
