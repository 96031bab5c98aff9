#pragma once

#include <string>

#include "core/prelude.h"
#include "fx/music/music_settings.h"

namespace Game {

class AudioManager;
class GameManager;
class IAudioLoader;
class PlayableAudio;
struct GameStateChangedSignal;
struct LevelSettingsInitializedSignal;

/// Keeps one track playing on the music group: the menu's in the menu, a random level track during levels, or the
/// level's own track when its settings name one. A track that ends, or that a jingle has faded to silence, gives way
/// to a fresh pick on the next frame, except during the victory. The player's music switch acts on the group, not
/// here.
///
///     _musicManager->FadeOut();          // a jingle takes the music group
///     _musicManager->FadeIn(jingleLength);
class MusicManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    enum class EMode { Menu, Gameplay, Custom };

    /// Where a level's own track lies among the sounds.
    static constexpr char CustomTrackFolder[] = "music/";
    static constexpr float FadeTime = 0.2f;
    static constexpr float TrackFadeInTime = 0.5f;

    /// From full volume to silence in `FadeTime`, then paused.
    void FadeOut();
    /// Silent at once, back to full volume in `FadeTime` after `delay` seconds. A track that a finished fade-out has
    /// paused stays paused.
    void FadeIn(float delay);
    void SetModeAndUpdate(EMode mode);

    EMode GetMode() const { return _mode; }
    /// The track now sounding or waiting for its clip to arrive; none between the two.
    const Weak<PlayableAudio>& GetTrack() const { return _track; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    /// Stops the current track and asks for the one that the mode wants.
    void UpdateMusic();
    void Load(const std::string& clipName, bool isCustom);
    void PlayTrack(const Asset<AudioClip>& clip);

    EMode _mode = EMode::Menu;
    Weak<PlayableAudio> _track;
    std::string _customTrack;
    /// Counts the updates, so that a clip that arrives after a later update is not played.
    int _update = 0;

    Inject<MusicSettings> _settings;
    Inject<IAudioLoader> _audioLoader;
    Inject<AudioManager> _audioManager;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
