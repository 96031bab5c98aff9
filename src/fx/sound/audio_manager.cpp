/*
 * Hands out pooled players and keeps each one in one of three lists, which decides how it comes
 * back: active players once they finish, timed ones when their seconds run out, and follow-ups
 * after they have moved to the active list. Tick drives all three, and Stop and Dispose take
 * players out early. A player must leave its list before it is despawned, so that it is not
 * returned twice. The sound and music switches are separate from this and act on the mixer groups.
 */
#include "fx/sound/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "fx/sound/audio_settings.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_pause_manager.h"

namespace Game {

namespace {

// In decibels, where 0 leaves the level of the group unchanged.
constexpr float On = 0;

float ToDecibels(bool isOn) {
    return isOn ? On : Audio::Silence;
}

}  // namespace

void AudioManager::Initialize() {
    _signalBus->Subscribe(this, &AudioManager::ApplySwitches);
    // The signal tells only of updates, so the switches as they stand now are applied by hand.
    ApplySwitches({_audioSettings->GetSoundEnabled(), _audioSettings->GetMusicEnabled()});
}

void AudioManager::Dispose() {
    _signalBus->Unsubscribe(this, &AudioManager::ApplySwitches);
    // Everything is gathered into one list and the three members are emptied before the first
    // player goes back.
    std::vector<Weak<PlayableAudio>> out = std::move(_activeList);
    for (const TimedPlayer& timed : _timedList) {
        out.push_back(timed.Player);
    }
    for (const FollowUp& followUp : _followUpList) {
        out.push_back(followUp.Player);
    }
    _timedList.clear();
    _followUpList.clear();
    for (const Weak<PlayableAudio>& player : out) {
        if (player) {
            Despawn(*player);
        }
    }
}

Weak<PlayableAudio> AudioManager::Play(const Asset<AudioClip>& clip, EPlayMode playMode, float timeout,
                                       bool isIgnorePause, EMixer mixer, bool autoDespawn) {
    if (!clip) {
        return nullptr;
    }
    PlayableAudio& player = Take(clip, playMode, isIgnorePause, mixer, autoDespawn);
    // Zero and below, such as the default of -1, mean no time limit.
    if (timeout > 0) {
        _timedList.push_back({&player, timeout});
    } else {
        _activeList.emplace_back(&player);
    }
    return &player;
}

Weak<PlayableAudio> AudioManager::PlayAfterPlayableAudio(const Weak<PlayableAudio>& target,
                                                         const Asset<AudioClip>& clip, EPlayMode playMode,
                                                         float /*timeout*/, bool isIgnorePause, EMixer mixer,
                                                         bool autoDespawn) {
    // A looping target does not end by itself, so its follow-up could wait forever.
    if (!target || !clip || target->GetAudioSource().IsLooping()) {
        return nullptr;
    }
    PlayableAudio& player = Take(clip, playMode, isIgnorePause, mixer, autoDespawn);
    // The player is taken now, so the caller has a handle to stop it by, but it must stay silent
    // until StartFollowUps restarts it.
    player.GetAudioSource().Stop();
    _followUpList.push_back({target, &player});
    return &player;
}

void AudioManager::Stop(const Weak<PlayableAudio>& player) {
    PlayableAudio* stopped = player.Get();
    if (!stopped) {
        return;
    }
    const bool wasActive = std::erase(_activeList, player) > 0;
    const bool wasTimed = std::erase_if(_timedList, [&](const TimedPlayer& timed) { return timed.Player == player; });
    // A follow-up still waiting is stopped too, or it would start later with nobody left to stop it.
    const bool wasWaiting =
        std::erase_if(_followUpList, [&](const FollowUp& followUp) { return followUp.Player == player; }) > 0;
    // Only a player found in one of the lists goes back, so stopping the same one twice returns it
    // once.
    if (wasActive || wasTimed || wasWaiting) {
        Despawn(*stopped);
    }
}

void AudioManager::Stop(const Asset<AudioClip>& clip) {
    std::vector<Weak<PlayableAudio>> stopped;
    // The players are collected first and despawned afterwards, so `_activeList` does not change
    // while it is being walked.
    std::erase_if(_activeList, [&](const Weak<PlayableAudio>& player) {
        if (player && player->GetAudioClip() == clip) {
            stopped.push_back(player);
            return true;
        }
        return false;
    });
    for (const Weak<PlayableAudio>& player : stopped) {
        Despawn(*player);
    }
}

void AudioManager::UpdateVideoAdMute(bool isMuted) {
    if (isMuted) {
        // Only the signal says that both are off; the stored settings stay as they are, which is
        // why they can be read again after the ad.
        _signalBus->Fire(AudioSettingsUpdatedSignal{false, false});
    } else {
        _signalBus->Fire(
            AudioSettingsUpdatedSignal{_audioSettings->GetSoundEnabled(), _audioSettings->GetMusicEnabled()});
    }
}

void AudioManager::Tick() {
    // Time limits and waiting follow-ups stand still during a pause. Finished players are still
    // returned, since a sound that ignores the pause may end in the middle of it.
    if (!_gamePauseManager->IsPaused()) {
        AgeTimedPlayers();
        StartFollowUps();
    }
    // Comes after StartFollowUps, so a target that has just ended is still out when its follow-up
    // looks at it.
    ReturnFinishedPlayer();
}

PlayableAudio& AudioManager::Take(const Asset<AudioClip>& clip, EPlayMode playMode, bool isIgnorePause, EMixer mixer,
                                  bool autoDespawn) {
    PlayableAudio& player = _pool->Spawn(clip);
    player.SetMixer(mixer == EMixer::Music ? *_musicMixer : *_soundMixer);
    player.SetAutoDespawn(autoDespawn);
    player.SetMode(playMode);
    player.SetIgnorePause(isIgnorePause);
    // Every option is set anew at each take, so nothing that an earlier user of the pooled player
    // chose carries over.
    player.SetVolume(1);
    return player;
}

void AudioManager::Despawn(PlayableAudio& player) {
    _pool->Despawn(player);
}

void AudioManager::AgeTimedPlayers() {
    for (auto timed = _timedList.begin(); timed != _timedList.end(); ++timed) {
        timed->RemainingSeconds -= Time::Delta();
        // The limit must be passed, not just reached: 0.5 seconds at 0.25 a frame stands at 0
        // after two frames, and the player goes back on the third.
        if (timed->RemainingSeconds < 0) {
            const Weak<PlayableAudio> player = timed->Player;
            _timedList.erase(timed);
            if (player) {
                Despawn(*player);
            }
            // Erasing has made the iterator invalid, so the walk has to end here.
            return;
        }
    }
}

void AudioManager::StartFollowUps() {
    std::vector<Weak<PlayableAudio>> started;
    std::erase_if(_followUpList, [&](const FollowUp& followUp) {
        if (!followUp.Player) {
            return true;
        }
        // An empty target handle counts as ended, so a follow-up also starts when its target was
        // stopped and has gone back to the pool.
        if (followUp.Target && followUp.Target->IsPlaying()) {
            return false;
        }
        started.push_back(followUp.Player);
        return true;
    });
    for (const Weak<PlayableAudio>& player : started) {
        player->Restart();
        // From here on it is an ordinary active player, returned when it finishes or is stopped.
        _activeList.push_back(player);
    }
}

void AudioManager::ReturnFinishedPlayer() {
    const auto finished = std::ranges::find_if(_activeList, [](const Weak<PlayableAudio>& player) {
        // A paused player is not playing either, so it is ruled out separately or a pause would
        // end its sound. Handles that have emptied are picked as well, which clears them from the
        // list.
        return !player || (!player->IsPlaying() && !player->IsPaused() && player->GetAutoDespawn());
    });
    if (finished == _activeList.end()) {
        return;
    }
    // Copied before the erase, which removes the element that the iterator points to.
    const Weak<PlayableAudio> player = *finished;
    _activeList.erase(finished);
    if (player) {
        Despawn(*player);
    }
}

void AudioManager::ApplySwitches(const AudioSettingsUpdatedSignal& signal) {
    Audio::SetDecibels(*_soundMixer, ToDecibels(signal.SoundFlag));
    Audio::SetDecibels(*_musicMixer, ToDecibels(signal.MusicFlag));
}

}  // namespace Game
