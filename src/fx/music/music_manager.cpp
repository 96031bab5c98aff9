/*
 * Keeps one music track going for the current mode: menu, gameplay or a level's own track. Signals
 * pick the mode, and `UpdateMusic` stops the old track and asks for a clip, which reaches
 * `PlayTrack` through the callback in `Load`. `_update` numbers these requests, so only the answer
 * to the latest one counts. `Tick` starts the round again when a track is no longer playing.
 */
#include "fx/music/music_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/i_audio_loader.h"
#include "fx/sound/playable_audio.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"

namespace Game {

void MusicManager::Initialize() {
    _signalBus->Subscribe(this, &MusicManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &MusicManager::OnLevelSettingsInitialized);
}

void MusicManager::Dispose() {
    _signalBus->Unsubscribe(this, &MusicManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &MusicManager::OnLevelSettingsInitialized);
}

void MusicManager::FadeOut() {
    if (_track) {
        _track->FadeFromTo(1, 0, FadeTime, 0);
    }
}

void MusicManager::FadeIn(float delay) {
    if (_track) {
        _track->FadeFromTo(0, 1, FadeTime, delay);
    }
}

void MusicManager::SetModeAndUpdate(EMode mode) {
    _mode = mode;
    UpdateMusic();
}

void MusicManager::Tick() {
    // A track faded to silence is paused, and so gives way to a fresh one as well.
    if (_track && !_track->IsPlaying() && _gameManager->GetCurrentState() != GameState::Victory) {
        UpdateMusic();
    }
}

void MusicManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // A custom track named before PreGameplay keeps its place, while the menu replaces it in any
    // case.
    if (signal.NewGameState == GameState::PreGameplay && _customTrack.empty()) {
        SetModeAndUpdate(EMode::Gameplay);
    } else if (signal.NewGameState == GameState::Menu) {
        SetModeAndUpdate(EMode::Menu);
    }
}

void MusicManager::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    if (signal.LevelSettings->CustomLevelTrack.empty() || _gameManager->GetCurrentState() == GameState::Menu) {
        return;
    }
    _customTrack = signal.LevelSettings->CustomLevelTrack;
    SetModeAndUpdate(EMode::Custom);
}

void MusicManager::UpdateMusic() {
    // The count goes up before the check of `Enabled`, so a clip still loading is refused even if
    // music has been turned off meanwhile.
    ++_update;
    if (_track) {
        _audioManager->Stop(_track);
    }
    _track = nullptr;
    if (!_settings->Enabled) {
        return;
    }
    switch (_mode) {
        case EMode::Custom:
            Load(CustomTrackFolder + _customTrack, true);
            break;
        case EMode::Gameplay:
            // With the name cleared, a later PreGameplay is free to choose gameplay music again.
            _customTrack.clear();
            if (!_settings->GameplayMusic.empty()) {
                // The pick is fresh at each update, so the same piece may come twice in a row.
                const int pick = Random::Range(0, static_cast<int>(_settings->GameplayMusic.size()));
                Load(_settings->GameplayMusic[pick], false);
            }
            break;
        case EMode::Menu:
            _customTrack.clear();
            if (!_settings->MenuMusic.empty()) {
                Load(_settings->MenuMusic, false);
            }
            break;
    }
}

void MusicManager::Load(const std::string& clipName, bool isCustom) {
    _audioLoader->LoadAudioClipAsync(
        clipName, [self = Weak<MusicManager>(this), update = _update, isCustom](Asset<AudioClip> clip) {
            // An answer to an update that another has replaced would play a second track that nobody stops.
            if (!self || update != self->_update) {
                return;
            }
            if (clip) {
                self->PlayTrack(clip);
            } else if (isCustom) {
                // A level track that fails to load gives way to gameplay music. A failed gameplay
                // or menu clip has no such fallback: `_track` stays null, and silence lasts until
                // the mode is set again.
                self->SetModeAndUpdate(EMode::Gameplay);
            }
        });
}

void MusicManager::PlayTrack(const Asset<AudioClip>& clip) {
    _track = _audioManager->Play(clip, EPlayMode::Single, -1, true, EMixer::Music, false);
    if (_track) {
        _track->FadeFromTo(0, 1, TrackFadeInTime, 0);
    }
}

}  // namespace Game
