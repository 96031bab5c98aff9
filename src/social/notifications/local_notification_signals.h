#pragma once

#include <string>

#include "engine/data/date_time.h"

namespace Game {

/// Plans a local notification; a later one with the same id takes its place.
struct ScheduleLocalNotificationSignal {
    std::string NotificationId;
    std::string Title;
    std::string Text;
    /// The device's wall-clock time, as the sender computed it.
    Engine::DateTime Time;
};

struct CancelLocalNotificationSignal {
    std::string NotificationId;
};

/// The player opened a local notification while the game runs.
struct LocalNotificationReceived {
    std::string NotificationId;
};

}  // namespace Game
