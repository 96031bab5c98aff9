#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/migration/migration_window.h"

namespace Game {

/// The migration's window, in the menu scene after the menu's window manager and canvas.
///
///     MigrationWindowInstaller: {CanvasChild: Windows}
class MigrationWindowInstaller final : public MenuWindowInstaller<MigrationWindow> {
public:
    MigrationWindowInstaller() : MenuWindowInstaller("MigrationWindow", "windows/migration") {}
};

const ComponentType<MigrationWindowInstaller> migrationWindowInstallerType;

}  // namespace Game
