#include "tests/level/settings/fake_level_settings_provider.h"

#include "engine/container/installer.h"

namespace Game {

/// What the game tests' project has in place of outside content.
class GameTestDoublesInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Reserved for the settings manager, so it wins over the packs' provider there.
        container.Bind<Fakes::FakeLevelSettings>();
        container.Bind<Fakes::FakeLevelSettingsProvider>().OnlyAs<ILevelSettingsProvider>().For<LevelSettingsManager>();
    }
};

const ComponentType<GameTestDoublesInstaller> gameTestDoublesInstallerType;

}  // namespace Game
