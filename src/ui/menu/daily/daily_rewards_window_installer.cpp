#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/daily/daily_rewards_window.h"

namespace Game {

/// The menu's daily rewards window. It goes into the menu scene after the menu's window manager and canvas.
///
///     DailyRewardsWindowInstaller: {CanvasChild: Windows}
class DailyRewardsWindowInstaller final : public Installer {
public:
    Asset<Template> DailyRewardsWindowTemplate{"windows/daily_rewards"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("DailyRewardsWindow", DailyRewardsWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<DailyRewardsWindow, UISubCanvas>(container, DailyRewardsWindowTemplate, CanvasChild);
    }
};

const ComponentType<DailyRewardsWindowInstaller> dailyRewardsWindowInstallerType;

}  // namespace Game
