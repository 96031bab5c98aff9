#include "services/notifications/notify_library.h"

#include <atomic>
#include <stdexcept>

#include <dlfcn.h>

namespace Services {

namespace {

/// The major version that the platform was built against.
constexpr char LibraryName[] = "libnotify.so.4";

std::atomic<const NotifyLibrary*> opened = nullptr;

/// Points the member at the function of that name in the library or in those that it brings.
template <class Function>
void Bind(void* library, const char* name, Function& function) {
    void* found = dlsym(library, name);
    if (!found) {
        throw std::runtime_error(std::string("the notification library lacks ") + name);
    }
    function = reinterpret_cast<Function>(found);
}

}  // namespace

// The name of each function once, as its member and as the symbol looked for.
#define BRASSVALE_BIND(function) Bind(library, #function, function)

const NotifyLibrary& NotifyLibrary::Get() {
    static const NotifyLibrary library = [] {
        NotifyLibrary library;
        try {
            library.Open();
        } catch (const std::exception& error) {
            library._failure = error.what();
        }
        return library;
    }();
    if (!library._failure.empty()) {
        throw std::runtime_error("the notification library cannot be opened: " + library._failure);
    }
    opened = &library;
    return library;
}

const NotifyLibrary* NotifyLibrary::IfOpened() {
    return opened;
}

void NotifyLibrary::Open() {
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        throw std::runtime_error(error ? error : "no reason given");
    }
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
