#include "engine/scene/scene_object.h"
#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/sale/custom_sale_pack.h"
#include "ui/menu/sale/sale_custom_window.h"
#include "ui/menu/sale/sale_window.h"

namespace Game {

/// The menu's two sale windows, and the packs of the custom one, which are made under the installer and moved into
/// the window as a sale asks for them. It goes into the menu scene after the menu's window manager and canvas.
///
///     SaleWindowsInstaller: {CanvasChild: Windows/Sale}
class SaleWindowsInstaller final : public MenuWindowsInstaller {
public:
    Asset<Template> PackTemplate{"windows/sale_custom_pack"};

    SaleWindowsInstaller()
        : MenuWindowsInstaller("Windows/Sale",
                               {MenuWindow::Of<SaleWindow>("SaleWindow", "windows/sale"),
                                MenuWindow::Of<SaleCustomWindow>("SaleCustomWindow", "windows/sale_custom")}) {}

    void Describe(Fields& fields) override {
        MenuWindowsInstaller::Describe(fields);
        fields("Pack", PackTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.BindComponentFactory<CustomSalePack>(PackTemplate, &Object());
        MenuWindowsInstaller::InstallBindings(container);
    }
};

const ComponentType<SaleWindowsInstaller> saleWindowsInstallerType;

}  // namespace Game
