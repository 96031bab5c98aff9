#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "fx/sound/audio_manager.h"

namespace Engine {
class SoundSource;
}

namespace Game {

struct GamePauseChangedSignal;

/// One pooled player of `AudioManager`: the root of a template with a sound source among its children.
///
///     # templates/fx/sound/playable_audio.yaml
///     PlayableAudio:
///     children:
///       Source: {SoundSource:}
///
/// Taken from the pool it plays its clip from the start and follows the game's pause, unless told to ignore it.
/// Given back, it stops, forgets its clip and its fades, and every handle to it empties.
class PlayableAudio final : public Component {
public:
    using Pool = PlayableAudioPool;

    void OnSpawn(Asset<AudioClip> clip);
    void OnDespawn();

    /// Sounding; false while paused or stopped.
    bool IsPlaying() const;
    /// Held by the game's pause or by a fade to silence.
    bool IsPaused() const { return _isPaused; }
    const Asset<AudioClip>& GetAudioClip() const;
    SoundSource& GetAudioSource() const { return *_source; }

    void SetMixer(AudioGroup group);
    void SetMode(EPlayMode playMode);
    void SetVolume(float volume);
    void SetIgnorePause(bool flag) { _isIgnorePause = flag; }
    void SetAutoDespawn(bool flag) { _autoDespawn = flag; }
    bool GetAutoDespawn() const { return _autoDespawn; }
    /// Jumps to a random moment in the first half of the clip, so that copies of one loop do not sound in step.
    void SetRandomPosition();

    /// Sets the volume to `from` and moves it to `to` in `time` seconds. A silent source that is given a volume goes
    /// on. Without a delay, a fade that ends at 0 pauses the source; with one, the fade starts `delay` seconds later
    /// and pauses nothing.
    void FadeFromTo(float from, float to, float time, float delay);

    /// Starts it again from its beginning: a follow-up whose sound has ended.
    void Restart();

    void Construct() override;

private:
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    SoundSource* _source = nullptr;
    bool _autoDespawn = true;
    bool _isIgnorePause = false;
    bool _isPaused = false;

    Inject<SignalBus> _signalBus;
};

class PlayableAudioPool final : public Engine::Pool<PlayableAudio, Asset<AudioClip>> {
public:
    using Pool::Pool;

    /// The players out of the pool, in the order they were taken.
    const std::vector<PlayableAudio*>& GetOut() const { return _out; }

protected:
    void OnSpawned(PlayableAudio& player, Asset<AudioClip> clip) override;
    void OnDespawned(PlayableAudio& player) override;

private:
    std::vector<PlayableAudio*> _out;
};

}  // namespace Game
