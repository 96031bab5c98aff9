#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "fx/audio/ui_audio_signals.h"

namespace Game {

class IAudioLoader;
class MusicManager;

/// Plays the interface's sounds for the UI audio signals, so that windows, buttons and effects name a sound and
/// hold no clip. Every clip is asked for at once; until one has arrived, or when the content lacks it, its signal
/// plays nothing and is not kept for later.
///
/// A jingle that crowds the music out plays on the music group while the music fades out, and hands the music back
/// after a share of its length or when it is stopped.
class AudioUIHandler final : public Service, public IDisposable {
public:
    using EUIAudioClip = Game::EUIAudioClip;

    static constexpr char ClipFolder[] = "Other/";

    /// "Other/" and the value's name.
    static std::string GetClipName(EUIAudioClip clip);
    /// Throws when the sounds lack a clip of the interface: the bake runs it.
    static void CheckClips();

    bool IsLoaded(EUIAudioClip clip) const { return _clips.contains(clip); }

    void Dispose() override;

private:
    void Construct() override;
    void OnPlay(const UIAudioPlaySignal& signal);
    void OnPlayMusicCrowdingOut(const UIAudioPlaySignalMusicCrowdingOut& signal);
    void OnStopMusicCrowdingIn(const UIAudioStopSignalMusicCrowdingIn& signal);

    std::map<EUIAudioClip, Asset<AudioClip>> _clips;

    Inject<IAudioLoader> _audioLoader;
    Inject<AudioManager> _audioManager;
    Inject<SignalBus> _signalBus;
    Inject<MusicManager> _musicManager;
};

}  // namespace Game
