#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/win/win_window.h"

namespace Game {

/// The window that closes a won level, made with the level under the level canvas's windows.
class WinWindowInstaller final : public Installer {
public:
    Asset<Template> WinWindowTemplate{"windows/win"};

    void Describe(Fields& fields) override { fields("WinWindowTemplate", WinWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        BindWindow<WinWindow, UIGameCanvas>(container, WinWindowTemplate, "UI2022/Windows");
    }
};

const ComponentType<WinWindowInstaller> winWindowInstallerType;

}  // namespace Game
