#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/container/installer.h"

namespace Game {

class AudioManager;
class GamePauseManager;
class PlayableAudio;
struct GamePauseChangedSignal;

/// A sound that plays whenever its object is switched on: once, in a loop, or again every period, cutting a longer
/// clip short. It pauses with the game and stops when the object is switched off.
class AudioOnEnableComponent final : public Installer {
public:
    enum class EAudioType { Single, Loop, Periodic };

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// The sound now out; none once it has ended or been stopped.
    const Weak<PlayableAudio>& GetPlayableAudio() const { return _playableAudio; }

protected:
    void Construct() override;

private:
    void PlayOnce();
    /// A sound due while the game is paused waits for the game to go on.
    void Play();
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Asset<AudioClip> _audioClip;
    EAudioType _type = EAudioType::Single;
    float _period = 2;
    Inject<SignalBus> _signalBus;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<AudioManager> _audioManager;
    Weak<PlayableAudio> _playableAudio;
    Timer _timer{1, -1};
    bool _isConstructed = false;
    /// A play came due during a pause; it sounds when the game goes on.
    bool _isDue = false;
};

}  // namespace Game
