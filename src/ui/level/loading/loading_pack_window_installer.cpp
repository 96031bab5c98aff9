#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/loading/loading_pack_window.h"

namespace Game {

/// The menu's window over a level pack's download, made with the menu scene under its canvas's "Windows" holder.
class LoadingPackWindowInstaller final : public Installer {
public:
    Asset<Template> LoadingPackWindowTemplate{"windows/loading_pack"};

    void Describe(Fields& fields) override { fields("LoadingPackWindow", LoadingPackWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        BindWindow<LoadingPackWindow, UISubCanvas>(container, LoadingPackWindowTemplate, "Windows");
    }
};

const ComponentType<LoadingPackWindowInstaller> loadingPackWindowInstallerType;

}  // namespace Game
