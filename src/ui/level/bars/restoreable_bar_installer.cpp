#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "level/feedback/restoreable_signals.h"

namespace Game {

/// The restore bars over restorable sources: declares their three signals on the level scene's bus, where the states
/// fire them.
class RestoreableBarInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<RestoreableStartRestoreSignal, RestoreableStopRestoreSignal,
                                RestoreableSpeedChangedSignal>();
        // TODO: bind the restore bar manager and the pool of its bar template once the world-space bars exist.
    }
};

const ComponentType<RestoreableBarInstaller> restoreableBarInstallerType;

}  // namespace Game
