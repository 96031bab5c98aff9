#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Engine {
class SoundSource;
enum class AudioGroup;
}  // namespace Engine

namespace Game {

class AmbientAudioPool;
struct GamePauseChangedSignal;

/// Plays one ambience clip for `AmbientManager`: the root of a template with a sound source among its children.
///
///     # templates/fx/ambience/ambient_audio.yaml
///     AmbientAudio:
///     children:
///       Source: {SoundSource: {}}
///
/// It starts somewhere in the first half of its clip, so that the same clip does not always open alike, and holds
/// still while the game is paused.
class AmbientAudio final : public Component {
public:
    using Pool = AmbientAudioPool;

    void OnSpawn(const Asset<AudioClip>& clip, AudioGroup group, float volume);
    void OnDespawn();

    /// Sounding, or held by the pause: either way not yet over.
    bool IsPlaying() const;
    const SoundSource& GetAudioSource() const { return *_source; }

    void Construct() override;

private:
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    SoundSource* _source = nullptr;
    bool _isPaused = false;

    Inject<SignalBus> _signalBus;
};

class AmbientAudioPool final : public Engine::Pool<AmbientAudio, Asset<AudioClip>, AudioGroup, float> {
public:
    using Pool::Pool;
};

}  // namespace Game
