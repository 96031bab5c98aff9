#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/inbox/inbox_message_window.h"

namespace Game {

/// The window of one letter of the inbox. It goes into the menu scene after the menu's window manager and canvas.
///
///     InboxMessageWindowInstaller: {CanvasChild: Windows}
class InboxMessageWindowInstaller final : public MenuWindowInstaller<InboxMessageWindow> {
public:
    InboxMessageWindowInstaller() : MenuWindowInstaller("InboxMessageWindow", "windows/inbox_message") {}
};

const ComponentType<InboxMessageWindowInstaller> inboxMessageWindowInstallerType;

}  // namespace Game
