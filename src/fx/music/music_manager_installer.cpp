#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/music/music_manager.h"

namespace Game {

/// The music of the whole run, which follows the game states across the menu and the levels.
class MusicManagerInstaller final : public Installer {
public:
    MusicSettings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.BindValue(Settings).For<MusicManager>();
        container.Bind<MusicManager>();
    }
};

const ComponentType<MusicManagerInstaller> musicManagerInstallerType;

}  // namespace Game
