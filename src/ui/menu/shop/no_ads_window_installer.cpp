#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/shop/no_ads_window.h"

namespace Game {

/// The no-ads offer's window, in the menu scene after the menu's window manager and canvas.
///
///     NoAdsWindowInstaller: {CanvasChild: Windows}
class NoAdsWindowInstaller final : public Installer {
public:
    Asset<Template> NoAdsWindowTemplate{"windows/no_ads"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("NoAdsWindow", NoAdsWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<NoAdsWindow, UISubCanvas>(container, NoAdsWindowTemplate, CanvasChild);
    }
};

const ComponentType<NoAdsWindowInstaller> noAdsWindowInstallerType;

}  // namespace Game
