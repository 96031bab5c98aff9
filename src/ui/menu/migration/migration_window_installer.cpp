#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/migration/migration_window.h"

namespace Game {

/// The migration's window, in the menu scene after the menu's window manager and canvas.
///
///     MigrationWindowInstaller: {CanvasChild: Windows}
class MigrationWindowInstaller final : public Installer {
public:
    Asset<Template> MigrationWindowTemplate{"windows/migration"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("MigrationWindow", MigrationWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<MigrationWindow, UISubCanvas>(container, MigrationWindowTemplate, CanvasChild);
    }
};

const ComponentType<MigrationWindowInstaller> migrationWindowInstallerType;

}  // namespace Game
