#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/container/factory.h"
#include "fx/ambience/ambient_settings.h"

namespace Engine {
enum class AudioGroup;
}

namespace Game {

class AmbientAudio;
class AmbientAudioPool;
class AmbientClip;
class ISaveManager;
enum class ELevelType;
struct GameStateChangedSignal;

/// The level's background ambience on the sound group: one clip at a time, picked at random among those that the
/// designer's list gives the level, and the next picked when it has ended. It starts once the level has loaded and
/// lasts as long as the level scene. A pause holds the clip, so no new one starts meanwhile.
class AmbientManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    using ClipFactory = Factory<AmbientClip, Ambient, int, ELevelType>;

    /// The clips of this level, in the designer's order.
    const std::vector<std::shared_ptr<AmbientClip>>& GetClips() const { return _clips; }
    /// The ambience now sounding or paused; none before the first has loaded.
    AmbientAudio* GetCurrent() const { return _current.Get(); }
    bool IsPlayingEnabled() const { return _isPlayingEnabled; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    /// A clip picked uniformly among the level's; none while it is still loading.
    const AmbientClip* Pick() const;

    std::vector<std::shared_ptr<AmbientClip>> _clips;
    bool _isPlayingEnabled = false;
    Weak<AmbientAudio> _current;

    Inject<AmbientAudioPool> _pool;
    Inject<AudioGroup> _soundMixer{"SoundMixer"};
    Inject<AmbientSettings> _settings;
    Inject<ClipFactory> _clipFactory;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
