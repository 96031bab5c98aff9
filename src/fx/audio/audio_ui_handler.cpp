/*
 * Keeps the interface's clips in a map filled by the loader's callbacks, and answers signals by
 * looking a clip up there. Plain sounds go to the sound mixer and leave the music alone. Jingles
 * go to the music mixer and also drive the music manager's fades, so the two have to stay paired.
 */
#include "fx/audio/audio_ui_handler.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "fx/audio/audio_clip_check.h"
#include "fx/music/music_manager.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/i_audio_loader.h"

namespace Game {

std::string AudioUIHandler::GetClipName(EUIAudioClip clip) {
    return ClipFolder + EnumName(clip);
}

void AudioUIHandler::CheckClips() {
    for (const EUIAudioClip clip : EnumValues<EUIAudioClip>()) {
        RequireAudioClip(GetClipName(clip), "EUIAudioClip");
    }
}

void AudioUIHandler::Construct() {
    for (const EUIAudioClip clip : EnumValues<EUIAudioClip>()) {
        _audioLoader->LoadAudioClipAsync(GetClipName(clip), [self = Weak<AudioUIHandler>(this), clip](auto loaded) {
            // Only clips that really arrived enter the map, so finding an entry is enough to know
            // that it can be played, and IsLoaded can rely on the key alone.
            if (self && loaded) {
                self->_clips[clip] = loaded;
            }
        });
    }
    _signalBus->Subscribe(this, &AudioUIHandler::OnPlay);
    _signalBus->Subscribe(this, &AudioUIHandler::OnPlayMusicCrowdingOut);
    _signalBus->Subscribe(this, &AudioUIHandler::OnStopMusicCrowdingIn);
}

void AudioUIHandler::Dispose() {
    _signalBus->Unsubscribe(this, &AudioUIHandler::OnPlay);
    _signalBus->Unsubscribe(this, &AudioUIHandler::OnPlayMusicCrowdingOut);
    _signalBus->Unsubscribe(this, &AudioUIHandler::OnStopMusicCrowdingIn);
    _clips.clear();
}

void AudioUIHandler::OnPlay(const UIAudioPlaySignal& signal) {
    if (const auto found = _clips.find(signal.Clip); found != _clips.end()) {
        _audioManager->Play(found->second, EPlayMode::Single, -1, signal.IsIgnorePause, EMixer::Sound, true);
    }
}

void AudioUIHandler::OnPlayMusicCrowdingOut(const UIAudioPlaySignalMusicCrowdingOut& signal) {
    const auto found = _clips.find(signal.Clip);
    // This test comes before the fade: otherwise a jingle that has not loaded would silence the
    // music and play nothing in its place.
    if (found == _clips.end()) {
        return;
    }
    _musicManager->FadeOut();
    _audioManager->Play(found->second, signal.PlayMode, -1, signal.IsIgnorePause, EMixer::Music, true);
    if (signal.ReturnMusic) {
        // The delay is a share of the clip's length: a jingle of 4 seconds with a share of 0.5
        // passes 2. Without ReturnMusic the music stays out until something else brings it back,
        // such as the stop signal.
        _musicManager->FadeIn(found->second->GetLength() * signal.ReturnMusicDelay);
    }
}

void AudioUIHandler::OnStopMusicCrowdingIn(const UIAudioStopSignalMusicCrowdingIn& signal) {
    if (const auto found = _clips.find(signal.Clip); found != _clips.end()) {
        _audioManager->Stop(found->second);
        // Zero brings the music back at once, as the jingle has just been stopped.
        _musicManager->FadeIn(0);
    }
}

}  // namespace Game
