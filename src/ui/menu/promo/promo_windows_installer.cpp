#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/promo/promo_game_window.h"
#include "ui/menu/promo/update_window.h"

namespace Game {

/// The update and cross-promotion windows, in the menu scene after the menu's window manager and canvas.
///
///     PromoWindowsInstaller: {CanvasChild: Windows}
class PromoWindowsInstaller final : public Installer {
public:
    Asset<Template> UpdateWindowTemplate{"windows/update"};
    Asset<Template> PromoGameWindowTemplate{"windows/promo_game"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("UpdateWindow", UpdateWindowTemplate);
        fields("PromoGameWindow", PromoGameWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<UpdateWindow, UISubCanvas>(container, UpdateWindowTemplate, CanvasChild);
        BindWindow<PromoGameWindow, UISubCanvas>(container, PromoGameWindowTemplate, CanvasChild);
    }
};

const ComponentType<PromoWindowsInstaller> promoWindowsInstallerType;

}  // namespace Game
