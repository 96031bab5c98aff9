#include "engine/assets/content_check.h"
#include "engine/audio/audio.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/audio/audio_bonus_booster_handler.h"
#include "fx/audio/audio_ui_handler.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/sound/audio_loader_bundle.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/audio_players_installer.h"

namespace Game {

/// The sound player of the whole run: the interface's audio signals, the clip loader, the two mixer groups and the
/// players. A level binds players of its own (`LevelAudioManagerInstaller`), so that its objects' loops end with it.
class AudioManagerInstaller final : public Installer {
public:
    Asset<Template> PlayableAudio{"fx/sound/playable_audio"};

    void Describe(Fields& fields) override { fields("PlayableAudio", PlayableAudio); }

    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<UIAudioPlaySignal, UIAudioPlaySignalMusicCrowdingOut, UIAudioStopSignalMusicCrowdingIn>();
        container.DeclareSignal<BonusAudioPlaySignal, BonusAudioStopSignalMusicCrowdingIn, BoosterAudioPlaySignal>();
        container.Bind<AudioLoaderBundle>().OnlyAs<IAudioLoader>();
        container.Bind<AudioUIHandler>();
        container.Bind<AudioBonusBoosterHandler>();
        container.BindValue(AudioGroup::Sound).WithId("SoundMixer");
        container.BindValue(AudioGroup::Music).WithId("MusicMixer").For<AudioManager>();
        AudioPlayersInstaller::Install(container, PlayableAudio, &Object());
    }
};

const ComponentType<AudioManagerInstaller> audioManagerInstallerType;

// The handlers name their clips by text, so a sound missing from the content would only ever be silent.
const ContentCheck<AudioManagerInstaller> audioManagerInstallerCheck([](const AudioManagerInstaller& /*installer*/) {
    AudioUIHandler::CheckClips();
    AudioBonusBoosterHandler::CheckClips();
});

}  // namespace Game
