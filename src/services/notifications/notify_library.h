#pragma once

#include <string_view>

#include <libnotify/notify.h>

#include "engine/base/run_time_library.h"

namespace Services {

/// The functions of the desktop's notification library that the platform calls, opened with the first notification
/// rather than with the program: the library brings the toolkit's object and input libraries with it, some ten in
/// all, whose loading would add to every start and slow every later symbol lookup, while most runs show none. Each
/// member bears the name of its function.
struct NotifyLibrary {
    decltype(&::g_clear_error) g_clear_error = nullptr;
    decltype(&::g_main_context_iteration) g_main_context_iteration = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;
    decltype(&::notify_init) notify_init = nullptr;
    decltype(&::notify_is_initted) notify_is_initted = nullptr;
    decltype(&::notify_notification_add_action) notify_notification_add_action = nullptr;
    decltype(&::notify_notification_close) notify_notification_close = nullptr;
    decltype(&::notify_notification_new) notify_notification_new = nullptr;
    decltype(&::notify_notification_set_timeout) notify_notification_set_timeout = nullptr;
    decltype(&::notify_notification_set_urgency) notify_notification_set_urgency = nullptr;
    decltype(&::notify_notification_show) notify_notification_show = nullptr;

    /// Opens the library on the first call and keeps it for the rest of the run. Throws std::runtime_error, on every
    /// call, when it cannot be opened.
    static const NotifyLibrary& Get();
    /// The library when a call of `Get` has opened it, else null: until then there is nothing of it to answer.
    static const NotifyLibrary* IfOpened();

private:
    template <class Functions>
    friend const Functions& Engine::OpenOnce(std::string_view failure);

    void Open();
};

}  // namespace Services
