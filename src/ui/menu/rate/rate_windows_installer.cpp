#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/rate/rate_window.h"
#include "ui/menu/rate/rate_window_fake_native.h"

namespace Game {

/// The two rating windows, in the menu scene after the menu's window manager and canvas.
///
///     RateWindowsInstaller: {RateWindowFakeNative: windows/rate, RateWindow: windows/rate_choice}
class RateWindowsInstaller final : public Installer {
public:
    Asset<Template> StarsTemplate{"windows/rate"};
    Asset<Template> ChoiceTemplate{"windows/rate_choice"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("RateWindowFakeNative", StarsTemplate);
        fields("RateWindow", ChoiceTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<RateWindowFakeNative, UISubCanvas>(container, StarsTemplate, CanvasChild);
        BindWindow<RateWindow, UISubCanvas>(container, ChoiceTemplate, CanvasChild);
    }
};

const ComponentType<RateWindowsInstaller> rateWindowsInstallerType;

}  // namespace Game
