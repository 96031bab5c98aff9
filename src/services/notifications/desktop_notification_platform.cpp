/*
 * Holds posted notifications in memory until their time comes, then hands them to the desktop
 * through a library that is opened with the first one due. `Post` only queues; `Update` moves what
 * is due out of `_pending`, shows it and runs the library's waiting callbacks, so nothing appears
 * or is reported as opened unless `Update` keeps being called. A notification that was shown lives
 * in `_shown` until `CancelAll` or destruction closes it. Failures drop the notification and go to
 * one report that is made once.
 */
#include "services/notifications/desktop_notification_platform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "services/notifications/notify_library.h"

namespace Services {

namespace {

// The desktop notification specification reserves this key for a click on the notification itself,
// so another key would make a separate button.
constexpr char OpenAction[] = "default";

}  // namespace

/// A notification that the desktop has, with what the game is handed back when it is opened.
struct DesktopNotificationPlatform::Shown {
    DesktopNotificationPlatform* Platform = nullptr;
    std::string IntentData;
    NotifyNotification* Notification = nullptr;

    Shown() = default;
    // A copy would close and unref the same `Notification` a second time.
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    ~Shown() {
        // Null after a failed show. When it is set, `Get` has already succeeded and so cannot
        // throw from this destructor.
        if (Notification) {
            // A desktop that has closed it already answers with an error, which changes nothing.
            const NotifyLibrary& library = NotifyLibrary::Get();
            library.notify_notification_close(Notification, nullptr);
            library.g_object_unref(Notification);
        }
    }

    static void OnOpened(NotifyNotification* /*notification*/, char* /*action*/, gpointer data) {
        const auto* shown = static_cast<const Shown*>(data);
        if (shown->Platform->OnReceived) {
            shown->Platform->OnReceived(shown->IntentData);
        }
    }
};

DesktopNotificationPlatform::DesktopNotificationPlatform(std::string appName,
                                                         std::function<void(const std::string& reason)> onUnavailable)
    : _appName(std::move(appName)), _onUnavailable(std::move(onUnavailable)) {}

DesktopNotificationPlatform::~DesktopNotificationPlatform() = default;

void DesktopNotificationPlatform::CancelAll() {
    _pending.clear();
    _shown.clear();
}

void DesktopNotificationPlatform::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.Id] = channel;
}

void DesktopNotificationPlatform::Post(const PlatformNotification& notification, const std::string& channelId) {
    // The channel counts only here: its id is not kept with the notification, so channels must be
    // registered before posting.
    if (!_channels.contains(channelId)) {
        ReportUnavailable("No channel \"" + channelId + "\" was registered");
        return;
    }
    _pending.push_back(notification);
}

size_t DesktopNotificationPlatform::GetShownCount() const {
    return _shown.size();
}

void DesktopNotificationPlatform::Update(Engine::DateTime now) {
    std::vector<PlatformNotification> due;
    std::erase_if(_pending, [&](const PlatformNotification& notification) {
        // A `FireTime` equal to `now` is already due.
        if (notification.FireTime > now) {
            return false;
        }
        due.push_back(notification);
        return true;
    });
    // Showing waits until `erase_if` is done, since a failure calls out to the game, which may
    // post again and change `_pending`.
    for (const PlatformNotification& notification : due) {
        Show(notification);
    }
    // The desktop's answers, such as an opened notification, arrive through the default main context, which exists
    // only once the library does.
    if (const NotifyLibrary* library = NotifyLibrary::IfOpened()) {
        // FALSE keeps the call from blocking; the loop ends once an iteration has dispatched
        // nothing.
        while (library->g_main_context_iteration(nullptr, FALSE)) {
        }
    }
}

void DesktopNotificationPlatform::Show(const PlatformNotification& notification) {
    const NotifyLibrary* library = OpenLibrary();
    if (!library) {
        return;
    }
    if (!library->notify_is_initted() && !library->notify_init(_appName.c_str())) {
        ReportUnavailable("The notification library did not start");
        return;
    }
    auto shown = std::make_unique<Shown>();
    shown->Platform = this;
    shown->IntentData = notification.IntentData;
    shown->Notification =
        library->notify_notification_new(notification.Title.c_str(), notification.Text.c_str(), nullptr);
    library->notify_notification_set_urgency(shown->Notification, NOTIFY_URGENCY_NORMAL);
    library->notify_notification_set_timeout(shown->Notification, NOTIFY_EXPIRES_DEFAULT);
    // The callback keeps this raw pointer, which stays valid when the `unique_ptr` moves into
    // `_shown`, as the object itself stays put. No free function is given because `_shown` owns
    // it.
    library->notify_notification_add_action(shown->Notification, OpenAction, "Open", &Shown::OnOpened, shown.get(),
                                            nullptr);
    GError* error = nullptr;
    if (!library->notify_notification_show(shown->Notification, &error)) {
        ReportUnavailable(error ? error->message : "The desktop's notification service did not answer");
        library->g_clear_error(&error);
        // Leaves null behind, so that `~Shown` neither closes nor unrefs it again.
        library->g_object_unref(std::exchange(shown->Notification, nullptr));
        return;
    }
    _shown.push_back(std::move(shown));
}

const NotifyLibrary* DesktopNotificationPlatform::OpenLibrary() {
    try {
        return &NotifyLibrary::Get();
    } catch (const std::runtime_error& error) {
        ReportUnavailable(error.what());
        return nullptr;
    }
}

void DesktopNotificationPlatform::ReportUnavailable(const std::string& reason) {
    // The flag is set before the call and even without a callback, so whichever reason comes first
    // is the only one told.
    if (!std::exchange(_isUnavailableReported, true) && _onUnavailable) {
        _onUnavailable(reason);
    }
}

}  // namespace Services
