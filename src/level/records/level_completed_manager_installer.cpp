#include "engine/container/installer.h"
#include "level/records/level_completed_manager.h"

namespace Game {

/// The player's completed levels, for the whole run.
class LevelCompletedManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<LevelCompletedManager>(); }
};

const ComponentType<LevelCompletedManagerInstaller> levelCompletedManagerInstallerType;

}  // namespace Game
