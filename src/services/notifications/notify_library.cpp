#include "services/notifications/notify_library.h"

#include <atomic>

#include "engine/base/run_time_library.h"

namespace Services {

namespace {

/// The major version that the platform was built against.
constexpr char LibraryName[] = "libnotify.so.4";

std::atomic<const NotifyLibrary*> opened = nullptr;

/// What an error says when a function is missing.
constexpr char Lacking[] = "the notification library lacks ";

}  // namespace

// The name of each function once, as its member and as the symbol looked for.
#define BRASSVALE_BIND(function) Engine::BindRunTimeFunction(libraries, #function, function, Lacking)

const NotifyLibrary& NotifyLibrary::Get() {
    const NotifyLibrary& library = Engine::OpenOnce<NotifyLibrary>("the notification library cannot be opened: ");
    opened = &library;
    return library;
}

const NotifyLibrary* NotifyLibrary::IfOpened() {
    return opened;
}

void NotifyLibrary::Open() {
    void* const libraries[] = {Engine::OpenRunTimeLibrary(LibraryName)};
    BRASSVALE_BIND(g_clear_error);
    BRASSVALE_BIND(g_main_context_iteration);
    BRASSVALE_BIND(g_object_unref);
    BRASSVALE_BIND(notify_init);
    BRASSVALE_BIND(notify_is_initted);
    BRASSVALE_BIND(notify_notification_add_action);
    BRASSVALE_BIND(notify_notification_close);
    BRASSVALE_BIND(notify_notification_new);
    BRASSVALE_BIND(notify_notification_set_timeout);
    BRASSVALE_BIND(notify_notification_set_urgency);
    BRASSVALE_BIND(notify_notification_show);
}

#undef BRASSVALE_BIND

}  // namespace Services
