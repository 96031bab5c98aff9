/*
 * Tests DesktopNotificationPlatform over a real D-Bus message bus, started as a child process on a
 * socket in a temporary folder. NotificationDaemon plays the desktop: it owns the notification
 * name on that bus, records the calls it gets and can emit a click. The test thread drives the
 * platform by passing times to Update, while the daemon's main loop answers on its own thread. The
 * bus must be up first, then the session address set and the daemon ready, before the platform is
 * made.
 */
#include "services/notifications/desktop_notification_platform.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <gio/gio.h>
#include <gmock/gmock.h>

#include "tests/support/child_process.h"

namespace Services {
namespace {

using namespace testing;

constexpr char NotificationsPath[] = "/org/freedesktop/Notifications";
constexpr char NotificationsName[] = "org.freedesktop.Notifications";
constexpr char NotificationsInterface[] = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
      <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
      <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/>
    </method>
    <method name="CloseNotification"><arg direction="in" type="u"/></method>
    <method name="GetCapabilities"><arg direction="out" type="as"/></method>
    <method name="GetServerInformation">
      <arg direction="out" type="s"/><arg direction="out" type="s"/><arg direction="out" type="s"/>
      <arg direction="out" type="s"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

/// A desktop's notification service on a bus of the test's own, answering on a thread of its own, as a desktop
/// answers from another process while the game waits for it.
class NotificationDaemon {
public:
    // Waits until Run has claimed the name and made the loop, so the platform cannot call a
    // service that is not there yet. The mutex also makes _context, _connection and _loop visible
    // to the test's thread, which is why they are later read without a lock.
    explicit NotificationDaemon(const std::string& address) : _thread([this, address] { Run(address); }) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isReady; });
    }

    ~NotificationDaemon() {
        // The quit is queued in the daemon's context and not called directly: _isReady is set
        // before g_main_loop_run, and a direct quit that came before the loop ran would be lost.
        g_main_context_invoke(
            _context,
            [](gpointer loop) {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            _loop);
        _thread.join();
    }

    /// "summary / body" of each notification it was asked to show.
    std::vector<std::string> Shown() const {
        // Returns a copy made under the lock, as the daemon's thread may append at the same time.
        const std::lock_guard lock(_mutex);
        return _shown;
    }

    size_t ClosedCount() const {
        const std::lock_guard lock(_mutex);
        return _closedCount;
    }

    /// The player clicks the notification that it showed first.
    void OpenFirst() {
        g_main_context_invoke(
            _context,
            [](gpointer self) {
                // Id 1 is the first notification's, since OnCall numbers them by the size of
                // _shown. Only ActionInvoked is sent, with no NotificationClosed, so the daemon
                // does not report the clicked one as gone.
                g_dbus_connection_emit_signal(static_cast<NotificationDaemon*>(self)->_connection, nullptr,
                                              NotificationsPath, NotificationsName, "ActionInvoked",
                                              g_variant_new("(us)", 1U, "default"), nullptr);
                return G_SOURCE_REMOVE;
            },
            this);
    }

private:
    void Run(const std::string& address) {
        _context = g_main_context_new();
        // GDBus delivers an object's method calls to the context that was the thread's default
        // when the object was registered. Without this push, OnCall would wait on the global
        // context, which this thread does not run.
        g_main_context_push_thread_default(_context);
        // Opens a connection of the daemon's own instead of the shared one of g_bus_get. The
        // message bus flag makes GLib introduce itself to the bus, which must happen before other
        // calls.
        _connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(NotificationsInterface, nullptr);
        static const GDBusInterfaceVTable vtable{.method_call = &NotificationDaemon::OnCall};
        g_dbus_connection_register_object(_connection, NotificationsPath, node->interfaces[0], &vtable, this, nullptr,
                                          nullptr);
        // The name is requested after the object is registered, so whoever finds the name owned
        // finds the object too.
        GVariant* owned = g_dbus_connection_call_sync(
            _connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", NotificationsName, 4U), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        g_variant_unref(owned);
        _loop = g_main_loop_new(_context, FALSE);
        {
            const std::lock_guard lock(_mutex);
            _isReady = true;
        }
        _changed.notify_all();
        g_main_loop_run(_loop);
        g_main_loop_unref(_loop);
        g_dbus_node_info_unref(node);
        g_object_unref(_connection);
        g_main_context_pop_thread_default(_context);
        g_main_context_unref(_context);
    }

    // Runs on the daemon's thread; GLib takes a plain function, so the object travels as the user
    // data. Every branch must answer the invocation exactly once, or the caller would wait until
    // its call times out.
    static void OnCall(GDBusConnection* connection, const gchar* /*sender*/, const gchar* path, const gchar* interface,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<NotificationDaemon*>(data);
        const std::string name = method;
        if (name == "Notify") {
            const gchar* summary = nullptr;
            const gchar* body = nullptr;
            // Arguments 3 and 4 of Notify, counted from zero, are the summary and the body. "&s"
            // lends a pointer into parameters, so nothing is freed here, and the text is copied
            // into _shown.
            g_variant_get_child(parameters, 3, "&s", &summary);
            g_variant_get_child(parameters, 4, "&s", &body);
            const std::lock_guard lock(self->_mutex);
            self->_shown.push_back(std::string(summary) + " / " + body);
            // The size after the push serves as the id, so ids start at 1.
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(u)", static_cast<guint32>(self->_shown.size())));
        } else if (name == "CloseNotification") {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            {
                // Counted before the reply is sent, so a caller that has waited for the reply
                // finds the count already raised.
                const std::lock_guard lock(self->_mutex);
                ++self->_closedCount;
            }
            g_dbus_connection_emit_signal(connection, nullptr, path, interface, "NotificationClosed",
                                          g_variant_new("(uu)", id, 3U), nullptr);
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else if (name == "GetCapabilities") {
            const gchar* capabilities[] = {"actions", "body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else {
            // GLib passes on only methods declared in the interface, so this branch is
            // GetServerInformation.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "test", "1", "1.2"));
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _isReady = false;
    std::vector<std::string> _shown;
    size_t _closedCount = 0;
    GMainContext* _context = nullptr;
    GMainLoop* _loop = nullptr;
    GDBusConnection* _connection = nullptr;
    std::thread _thread;
};

TEST(DesktopNotificationPlatformTest, ShowsWhatFellDueHandsBackAnOpenedOneAndWithdrawsTheRest) {
    Testing::TemporaryFolder folder;
    const std::string address = "unix:path=" + (folder.Path() / "bus").string();
    // The address is printed once the bus listens, so waiting for that output shows that clients
    // can connect.
    Testing::ChildProcess bus({"dbus-daemon", "--session", "--nofork", "--print-address", "--address=" + address});
    ASSERT_TRUE(bus.WaitForOutput("unix:path")) << bus.GetOutput();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    NotificationDaemon desktop(address);

    std::vector<std::string> unavailable;
    DesktopNotificationPlatform platform("Brassvale",
                                         [&](const std::string& reason) { unavailable.push_back(reason); });
    std::vector<std::string> opened;
    platform.OnReceived = [&](const std::string& intent) { opened.push_back(intent); };
    platform.RegisterChannel({.Id = "default_channel_id", .Importance = 4});
    const Engine::DateTime now(2030, 3, 4, 12, 0);
    platform.Post({.Title = "Lives", .Text = "All back", .FireTime = now, .IntentData = "energyrestored"},
                  "default_channel_id");
    platform.Post({.Title = "Gift", .Text = "Come", .FireTime = now.AddHours(1), .IntentData = "dailyreward"},
                  "default_channel_id");

    // One second early shows nothing, while a time equal to FireTime does. The gift, due at 13:00,
    // stays pending.
    platform.Update(now.AddSeconds(-1));
    EXPECT_THAT(desktop.Shown(), IsEmpty());
    platform.Update(now);
    EXPECT_THAT(desktop.Shown(), ElementsAre("Lives / All back"));
    EXPECT_EQ(platform.GetPendingCount(), 1);

    desktop.OpenFirst();
    // The click crosses the bus on another thread, so Update is repeated for up to 200 waits of 10
    // ms, about two seconds.
    for (int attempt = 0; attempt < 200 && opened.empty(); ++attempt) {
        platform.Update(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(opened, ElementsAre("energyrestored"));

    // Back in the game: the shown one is withdrawn from the desktop, the waiting one never comes.
    platform.CancelAll();
    // Read with no waiting, so CancelAll must not return before the desktop has handled the close.
    EXPECT_EQ(desktop.ClosedCount(), 1);
    // 14:00 is past the gift's time, so a gift that was still pending would appear here.
    platform.Update(now.AddHours(2));
    EXPECT_THAT(desktop.Shown(), SizeIs(1));
    EXPECT_THAT(unavailable, IsEmpty());
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace Services
