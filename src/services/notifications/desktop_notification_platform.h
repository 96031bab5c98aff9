#pragma once

#include <map>
#include <memory>

#include "services/notifications/notification_platform.h"

namespace Services {

struct NotifyLibrary;

/// The desktop's notification service. Posted notifications wait in the game, which runs on in the background, and
/// are handed to the desktop as they fall due; a desktop without a notification service skips them.
class DesktopNotificationPlatform final : public INotificationPlatform {
public:
    /// `appName` is what the desktop shows as their sender; `onUnavailable` is told, once, why nothing can be shown.
    DesktopNotificationPlatform(std::string appName, std::function<void(const std::string& reason)> onUnavailable);
    ~DesktopNotificationPlatform() override;

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Post(const PlatformNotification& notification, const std::string& channelId) override;
    void Update(Engine::DateTime now) override;

    /// Those still waiting for their time.
    size_t GetPendingCount() const { return _pending.size(); }
    /// Those handed to the desktop and not yet withdrawn.
    size_t GetShownCount() const;

private:
    struct Shown;

    void Show(const PlatformNotification& notification);
    /// Null, with the reason told, when the desktop has no notification library.
    const NotifyLibrary* OpenLibrary();
    void ReportUnavailable(const std::string& reason);

    std::string _appName;
    std::function<void(const std::string& reason)> _onUnavailable;
    bool _isUnavailableReported = false;
    std::map<std::string, NotificationChannel> _channels;
    std::vector<PlatformNotification> _pending;
    std::vector<std::unique_ptr<Shown>> _shown;
};

}  // namespace Services
