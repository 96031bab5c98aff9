#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/fail/fail_window.h"

namespace Game {

/// The level's fail window, made with the level scene under the level canvas's windows.
class FailWindowInstaller final : public Installer {
public:
    Asset<Template> FailWindowTemplate{"windows/fail"};

    void Describe(Fields& fields) override { fields("FailWindow", FailWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        BindWindow<FailWindow, UIGameCanvas>(container, FailWindowTemplate, "UI2022/Windows");
    }
};

const ComponentType<FailWindowInstaller> failWindowInstallerType;

}  // namespace Game
