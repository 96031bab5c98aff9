/*
 * Declares the settings signal and binds the service that fires it, so both belong to the
 * container this installer runs for.
 */
#include "engine/container/installer.h"
#include "fx/sound/audio_settings.h"

namespace Game {

class AudioSettingsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<AudioSettingsUpdatedSignal>();
        container.Bind<Systems::AudioSettings>();
    }
};

const ComponentType<AudioSettingsInstaller> audioSettingsInstallerType;

}  // namespace Game
