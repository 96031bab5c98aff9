#include <stdexcept>

#include "engine/assets/content_check.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "fx/ambience/ambient_audio.h"
#include "fx/ambience/ambient_clip.h"
#include "fx/ambience/ambient_manager.h"
#include "fx/audio/audio_clip_check.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

/// The level's ambience: the designer's list of clips by level, how loud they play, and the players they play on.
class AmbientManagerInstaller final : public Installer {
public:
    static constexpr int PoolSize = 2;

    Asset<Template> AmbientAudio{"fx/ambience/ambient_audio"};
    AmbientSettings Settings;

    void Describe(Fields& fields) override {
        fields("AmbientAudio", AmbientAudio);
        fields("Settings", Settings);
    }

    void InstallBindings(DiContainer& container) override {
        container.Bind<AmbientAudioPool>(BlueprintHandle(AmbientAudio), PoolSettings{.InitialSize = PoolSize},
                                         &Object());
        container.BindValue(Settings).For<AmbientManager>();
        container.Bind<AmbientManager>();
        container.BindFactory<AmbientClip, Ambient, int, ELevelType>();
    }
};

const ComponentType<AmbientManagerInstaller> ambientManagerInstallerType;

// Every row must read as a list of levels and name a clip that the sounds have.
const ContentCheck<AmbientManagerInstaller> ambientManagerInstallerCheck([](const AmbientManagerInstaller& installer) {
    const AmbientSettings& settings = installer.Settings;
    if (settings.Volume < 0 || settings.Volume > 100) {
        throw FieldError("Settings.Volume", "the volume is a percentage, from 0 to 100");
    }
    for (const Ambient& ambient : settings.Sounds) {
        try {
            AmbientClip::ContainsLevel(ambient.Levels, 0);
        } catch (const std::invalid_argument& error) {
            throw FieldError("Settings.Sounds", "the levels of \"" + ambient.NameClip + "\": " + error.what());
        }
        RequireAudioClip(AmbientClip::ClipFolder + ambient.NameClip, "The level's ambience");
    }
});

}  // namespace Game
