#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/sale/custom_sale_pack.h"
#include "ui/menu/sale/sale_custom_window.h"
#include "ui/menu/sale/sale_window.h"

namespace Game {

/// The menu's two sale windows, and the packs of the custom one, which are made under the installer and moved into
/// the window as a sale asks for them. It goes into the menu scene after the menu's window manager and canvas.
///
///     SaleWindowsInstaller: {CanvasChild: Windows/Sale}
class SaleWindowsInstaller final : public Installer {
public:
    Asset<Template> SaleWindowTemplate{"windows/sale"};
    Asset<Template> SaleCustomWindowTemplate{"windows/sale_custom"};
    Asset<Template> PackTemplate{"windows/sale_custom_pack"};
    /// The child of the menu canvas that holds the sale windows.
    std::string CanvasChild = "Windows/Sale";

    void Describe(Fields& fields) override {
        fields("SaleWindow", SaleWindowTemplate);
        fields("SaleCustomWindow", SaleCustomWindowTemplate);
        fields("Pack", PackTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        container.BindComponentFactory<CustomSalePack>(PackTemplate, &Object());
        BindWindow<SaleWindow, UISubCanvas>(container, SaleWindowTemplate, CanvasChild);
        BindWindow<SaleCustomWindow, UISubCanvas>(container, SaleCustomWindowTemplate, CanvasChild);
    }
};

const ComponentType<SaleWindowsInstaller> saleWindowsInstallerType;

}  // namespace Game
