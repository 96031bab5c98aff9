#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/sound/audio_players_installer.h"

namespace Game {

/// The level's own sound player, over the project's mixer groups: the level's objects, workers and timer play through
/// it, and whatever still sounds when the level ends goes back with it.
class LevelAudioManagerInstaller final : public Installer {
public:
    Asset<Template> PlayableAudio{"fx/sound/playable_audio"};

    void Describe(Fields& fields) override { fields("PlayableAudio", PlayableAudio); }

    void InstallBindings(DiContainer& container) override {
        AudioPlayersInstaller::Install(container, PlayableAudio, &Object());
    }
};

const ComponentType<LevelAudioManagerInstaller> levelAudioManagerInstallerType;

}  // namespace Game
