#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/chest/chest_window.h"

namespace Game {

/// The chest window, a window of the whole run: it opens chests in the menu and outlives scene changes.
class ChestWindowInstaller final : public Installer {
public:
    Asset<Template> ChestWindowTemplate{"windows/chest"};

    void Describe(Fields& fields) override { fields("ChestWindow", ChestWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        BindWindow<ChestWindow, UIGlobalCanvas>(container, ChestWindowTemplate, "UI2022/Windows/Common");
    }
};

const ComponentType<ChestWindowInstaller> chestWindowInstallerType;

}  // namespace Game
