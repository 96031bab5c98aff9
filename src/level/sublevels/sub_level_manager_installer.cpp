/*
 * Binds the sub-level manager and the handler that logs its switches, along with the signal that
 * joins them.
 */
#include "engine/container/installer.h"
#include "level/sublevels/sub_level_changed_handler.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/sublevels/sub_level_signals.h"

namespace Game {

/// The level's sub-levels.
class SubLevelManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Both services below depend on this signal: SubLevelManager fires it at the end of
        // SetSubLevel, and SubLevelChangedHandler subscribes to it in Initialize.
        container.DeclareSignal<SubLevelChangedSignal>();
        container.Bind<SubLevelManager>();
        container.Bind<SubLevelChangedHandler>();
    }
};

const ComponentType<SubLevelManagerInstaller> subLevelManagerInstallerType;

}  // namespace Game
