#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/loading/loading_level_window.h"
#include "ui/level/loading/loading_pack_signal.h"

namespace Game {

/// The card over a level's loading, made once for the run under the global canvas's loading holder, and the
/// announcement of the menu's pack loading window.
class LoadingWindowsInstaller final : public Installer {
public:
    Asset<Template> LoadingLevelWindowTemplate{"windows/loading_level"};

    void Describe(Fields& fields) override { fields("LoadingLevelWindow", LoadingLevelWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<LoadingPackSignal>();
        BindWindow<LoadingLevelWindow, UIGlobalCanvas>(container, LoadingLevelWindowTemplate, "UI2022/Load");
    }
};

const ComponentType<LoadingWindowsInstaller> loadingWindowsInstallerType;

}  // namespace Game
