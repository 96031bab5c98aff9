#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

/// The level's pause window and the question whether to leave the level, made with the level scene under the level
/// canvas's windows.
class PauseWindowsInstaller final : public Installer {
public:
    Asset<Template> PauseWindowTemplate{"windows/pause"};
    Asset<Template> ExitWindowTemplate{"windows/exit"};

    void Describe(Fields& fields) override {
        fields("PauseWindow", PauseWindowTemplate);
        fields("ExitWindow", ExitWindowTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<PauseWindow, UIGameCanvas>(container, PauseWindowTemplate, "UI2022/Windows");
        BindWindow<ExitWindow, UIGameCanvas>(container, ExitWindowTemplate, "UI2022/Windows");
    }
};

const ComponentType<PauseWindowsInstaller> pauseWindowsInstallerType;

}  // namespace Game
