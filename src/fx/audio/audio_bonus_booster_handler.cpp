/*
 * Loads a clip for each bonus and booster kind plus one common clip for each of the two groups,
 * then plays them in answer to signals. Load fills the two clip tables as the loader calls back,
 * and Find chooses from them at the moment of playing. A signal that finds neither its own clip
 * nor the common one is silent.
 */
#include "fx/audio/audio_bonus_booster_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "fx/audio/audio_clip_check.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/i_audio_loader.h"

namespace Game {

// The file name is the enum value's name, so renaming a value also changes the clip that is looked
// for.
std::string AudioBonusBoosterHandler::GetClipName(BonusType type) {
    return BonusFolder + EnumName(type);
}

std::string AudioBonusBoosterHandler::GetClipName(BoosterType type) {
    return BoosterFolder + EnumName(type);
}

// Stricter than playing, which falls back to the common clip: here a kind without a clip of its
// own is an error.
void AudioBonusBoosterHandler::CheckClips() {
    RequireAudioClip(std::string(BonusFolder) + DefaultClip, "Every bonus");
    for (const BonusType type : EnumValues<BonusType>()) {
        RequireAudioClip(GetClipName(type), "BonusType");
    }
    RequireAudioClip(std::string(BoosterFolder) + DefaultClip, "Every booster");
    for (const BoosterType type : EnumValues<BoosterType>()) {
        // No booster is ever applied as none.
        if (type != BoosterType::None) {
            RequireAudioClip(GetClipName(type), "BoosterType");
        }
    }
}

// The pointer leads into the table itself, so it is for immediate use and must not be kept past a
// change to the table. Null means that nothing can be played yet.
template <class Type>
const Asset<AudioClip>* AudioBonusBoosterHandler::Clips<Type>::Find(Type type) const {
    if (const auto own = Own.find(type); own != Own.end()) {
        return &own->second;
    }
    return Default ? &Default : nullptr;
}

void AudioBonusBoosterHandler::Construct() {
    Load(BonusFolder, &AudioBonusBoosterHandler::_bonusClips);
    Load(BoosterFolder, &AudioBonusBoosterHandler::_boosterClips);
    _signalBus->Subscribe(this, &AudioBonusBoosterHandler::OnBonusPlay);
    _signalBus->Subscribe(this, &AudioBonusBoosterHandler::OnBonusStop);
    _signalBus->Subscribe(this, &AudioBonusBoosterHandler::OnBoosterPlay);
}

// One body serves both tables: the member pointer says which to fill, and the enum type selects
// the matching GetClipName.
template <class Type>
void AudioBonusBoosterHandler::Load(const char* folder, Clips<Type> AudioBonusBoosterHandler::* clips) {
    // The callbacks may run after the handler has gone, so they hold it weakly and test it before
    // they touch a table.
    const Weak<AudioBonusBoosterHandler> self(this);
    _audioLoader->LoadAudioClipAsync(std::string(folder) + DefaultClip, [self, clips](Asset<AudioClip> clip) {
        if (self) {
            ((*self).*clips).Default = std::move(clip);
        }
    });
    for (const Type type : EnumValues<Type>()) {
        _audioLoader->LoadAudioClipAsync(GetClipName(type), [self, clips, type](Asset<AudioClip> clip) {
            // An empty clip must not be stored, because Find would return that entry and never
            // reach the common clip. The common clip needs no such test here, since Find checks
            // it.
            if (self && clip) {
                ((*self).*clips).Own[type] = std::move(clip);
            }
        });
    }
}

void AudioBonusBoosterHandler::Dispose() {
    _signalBus->Unsubscribe(this, &AudioBonusBoosterHandler::OnBonusPlay);
    _signalBus->Unsubscribe(this, &AudioBonusBoosterHandler::OnBonusStop);
    _signalBus->Unsubscribe(this, &AudioBonusBoosterHandler::OnBoosterPlay);
    // Dropping the tables releases this handler's hold on the clips.
    _bonusClips = {};
    _boosterClips = {};
}

void AudioBonusBoosterHandler::OnBonusPlay(const BonusAudioPlaySignal& signal) {
    Play(_bonusClips.Find(signal.BonusType), signal.IsIgnorePause);
}

void AudioBonusBoosterHandler::OnBoosterPlay(const BoosterAudioPlaySignal& signal) {
    Play(_boosterClips.Find(signal.BoosterType), signal.IsIgnorePause);
}

void AudioBonusBoosterHandler::OnBonusStop(const BonusAudioStopSignalMusicCrowdingIn& signal) {
    // Only the bonus's own sound: the common one may be sounding for another bonus.
    if (const auto own = _bonusClips.Own.find(signal.BonusType); own != _bonusClips.Own.end()) {
        _audioManager->Stop(own->second);
    }
}

void AudioBonusBoosterHandler::Play(const Asset<AudioClip>* clip, bool isIgnorePause) {
    if (clip) {
        _audioManager->Play(*clip, EPlayMode::Single, -1, isIgnorePause, EMixer::Sound, true);
    }
}

}  // namespace Game
