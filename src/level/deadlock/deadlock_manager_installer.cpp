#include "engine/container/installer.h"
#include "level/deadlock/deadlock_handler.h"
#include "level/deadlock/deadlock_manager.h"
#include "level/deadlock/deadlock_signals.h"

namespace Game {

/// The watch for a stuck level and its rescue, for one level.
class DeadlockManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DeadlockSignal>();
        container.Bind<DeadlockManager>();
        container.Bind<DeadlockHandler>();
    }
};

const ComponentType<DeadlockManagerInstaller> deadlockManagerInstallerType;

}  // namespace Game
