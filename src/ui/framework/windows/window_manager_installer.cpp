#include "content/scenes/scene_signals.h"
#include "engine/container/installer.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/hints/hint_manager.h"

namespace Game {

/// The global window manager, the shared queue and the windows that exist in every scene.
class WindowManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<WindowShowSignal, WindowHideSignal, GameWindowRegisterSignal, MenuWindowRegisterSignal>();
        // TODO: leave these two to the scene loader's installer, once scene loading exists.
        container.DeclareSignal<SceneUnloadSignal, SceneLoadedSignal>();
        container.Bind<WindowManager>();
        container.Bind<WindowQueueManager>();
        container.Bind<GameWindowManagerMirror>();
        container.Bind<MenuWindowManagerMirror>();
        container.Bind<HintManager>();
    }
};

const ComponentType<WindowManagerInstaller> windowManagerInstallerType;

}  // namespace Game
