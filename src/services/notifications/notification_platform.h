#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/date_time.h"

namespace Services {

/// A channel that notifications are posted on, as the phones group them.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<long> VibrationPattern;
};

/// One notification for the platform to show at its time.
struct PlatformNotification {
    std::string Title;
    std::string Text;
    /// The device's wall-clock time.
    Engine::DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    /// What the game is handed back when the player opens it.
    std::string IntentData;
};

/// The platform's local notifications: what is posted is shown at its time, also while the game is in the
/// background, until it is cancelled.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;

    /// Withdraws everything posted, shown or still waiting.
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Post(const PlatformNotification& notification, const std::string& channelId) = 0;
    /// Lets the platform do its work on the main thread: show what fell due, hand back what was opened.
    virtual void Update(Engine::DateTime now) = 0;

    /// The intent data of a notification that the player opened while the game runs.
    std::function<void(const std::string& intentData)> OnReceived;
};

}  // namespace Services
