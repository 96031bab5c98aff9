#pragma once

#include <utility>
#include <vector>

#include "core/prelude.h"

namespace Engine {
enum class AudioGroup;
}

namespace Game {

struct AudioSettingsUpdatedSignal;
class GamePauseManager;
class PlayableAudioPool;
class PlayableAudio;

namespace Systems {
class AudioSettings;
}

/// How a sound plays.
enum class EPlayMode {
    Single,  ///< Once.
    Loop,    ///< Over and over, until it is stopped.
};

/// The mixer group that a sound plays through.
enum class EMixer { Sound, Music };

/// Plays every sound of the game, from a tap click to the music, through pooled players. A caller hands over a
/// loaded clip and a few options and gets a handle to the player, which it keeps to stop a loop later:
///
///     _walking = _audioManager->Play(Settings.Moving, EPlayMode::Loop);
///     ...
///     _audioManager->Stop(_walking);
///
/// The handle empties once the player goes back to the pool, so it never reaches a player that has been handed to
/// another caller since. The manager returns finished players, enforces time limits, starts follow-ups when their
/// sound has ended and turns the two mixer groups on and off with the player's switches. Playback keeps time by
/// itself, with or without a sound device.
class AudioManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    using EPlayMode = Game::EPlayMode;
    using EMixer = Game::EMixer;

    /// Players ready at the start.
    static constexpr int PoolSize = 10;

    // Playing

    /// Starts the clip at once; no player without a clip. With a `timeout` above 0 the player goes back after that
    /// many seconds of unpaused game time, whether it still sounds or not. With `isIgnorePause` it goes on while the
    /// game is paused. Without `autoDespawn` it stays out until it is stopped.
    Weak<PlayableAudio> Play(const Asset<AudioClip>& clip, EPlayMode playMode = EPlayMode::Single, float timeout = -1,
                             bool isIgnorePause = false, EMixer mixer = EMixer::Sound, bool autoDespawn = true);
    /// A player that stays silent until `target` has stopped, then starts from its beginning, such as an idle loop
    /// after an enter sound. None when the target or the clip is missing or the target loops. It keeps no time limit.
    Weak<PlayableAudio> PlayAfterPlayableAudio(const Weak<PlayableAudio>& target, const Asset<AudioClip>& clip,
                                               EPlayMode playMode = EPlayMode::Single, float timeout = -1,
                                               bool isIgnorePause = false, EMixer mixer = EMixer::Sound,
                                               bool autoDespawn = true);

    // Stopping

    /// Returns the player to the pool, also one that still waits to follow another sound. A player that is no
    /// longer out, or none, is left alone.
    void Stop(const Weak<PlayableAudio>& player);
    /// Returns every player of the clip, except those with a time limit or still waiting to follow.
    void Stop(const Asset<AudioClip>& clip);

    // Switches

    /// Silences both groups while a video ad plays, and gives back the player's switches after it.
    void UpdateVideoAdMute(bool isMuted);

    void Initialize() override;
    /// Returns the players that go back by themselves, one finished and one timed out a frame.
    void Tick() override;
    /// Returns every player still out.
    void Dispose() override;

private:
    struct TimedPlayer {
        Weak<PlayableAudio> Player;
        float RemainingSeconds = 0;
    };

    struct FollowUp {
        Weak<PlayableAudio> Target;
        Weak<PlayableAudio> Player;
    };

    PlayableAudio& Take(const Asset<AudioClip>& clip, EPlayMode playMode, bool isIgnorePause, EMixer mixer,
                        bool autoDespawn);
    void Despawn(PlayableAudio& player);
    void AgeTimedPlayers();
    void StartFollowUps();
    void ReturnFinishedPlayer();
    void ApplySwitches(const AudioSettingsUpdatedSignal& signal);

    /// Returned once stopped, in the order they started.
    std::vector<Weak<PlayableAudio>> _activeList;
    /// Returned once their time is up, in the order they started.
    std::vector<TimedPlayer> _timedList;
    std::vector<FollowUp> _followUpList;

    Inject<PlayableAudioPool> _pool;
    Inject<AudioGroup> _soundMixer{"SoundMixer"};
    Inject<AudioGroup> _musicMixer{"MusicMixer"};
    Inject<GamePauseManager> _gamePauseManager;
    Inject<Systems::AudioSettings> _audioSettings;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
