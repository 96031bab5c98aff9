#include "engine/container/installer.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"

namespace Game {

/// The current level's settings, for the whole run: they are asked for before each level scene is made.
class LevelSettingsManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<LevelSettingsInitializedSignal>();
        container.Bind<LevelSettingsManager>();
    }
};

const ComponentType<LevelSettingsManagerInstaller> levelSettingsManagerInstallerType;

}  // namespace Game
