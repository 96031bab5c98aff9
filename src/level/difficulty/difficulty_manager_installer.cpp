#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/difficulty/difficulty_signals.h"

namespace Game {

/// The assistance that adapts each level to the player, for the whole run.
class DifficultyManagerInstaller final : public Installer {
public:
    DifficultyManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DifficultyInitializedForLevelSignal>();
        container.BindValue(Settings).For<DifficultyManager>();
        container.Bind<DifficultyManager>();
    }
};

const ComponentType<DifficultyManagerInstaller> difficultyManagerInstallerType;

}  // namespace Game
