/*
 * Keeps the time of each playing Playback and fits a Voice to it once a frame. Add makes a
 * channel; Step drops channels that have ended, advances the others by unscaled time and has Sound
 * create, feed or drop their voices. Time runs on without a voice, so a muted sound comes back at
 * the place it would have reached.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/time.h"

namespace Engine {

Mixer::Mixer() {
    Runtime::On(FramePhase::Audio).Add(this, &Mixer::Step);
    Runtime::OnPause().Add(this, &Mixer::OnPause);
}

void Mixer::Add(const Owner* owner, std::shared_ptr<Playback> playback) {
    if (std::ranges::find(_channels, playback, &Channel::Wanted) == _channels.end()) {
        _channels.push_back({owner->GetLifetime(), std::move(playback)});
    }
}

void Mixer::Step() {
    if (Runtime::IsPaused()) {
        return;
    }
    std::erase_if(_finishing, [](const auto& voice) { return !voice->IsSounding(); });
    std::erase_if(_channels, [](const Channel& channel) {
        return !channel.OwnerLife.IsAlive() || channel.Wanted->State != PlaybackState::Playing;
    });
    for (Channel& channel : _channels) {
        // A voice made before a start or a move is at the old place, so it is dropped, and the new
        // one begins at exactly `Time`, with no frame added.
        if (std::exchange(channel.Wanted->IsFresh, false)) {
            channel.Output.reset();
        } else {
            Advance(channel);
        }
        Sound(channel);
    }
    // A still screen must not starve the music.
    if (!_channels.empty()) {
        Runtime::RequestFrame(Voice::MostSecondsBetweenFeeds);
    }
}

void Mixer::Advance(Channel& channel) {
    Playback& playback = *channel.Wanted;
    const double length = playback.Clip->GetLength();
    playback.Time += Time::UnscaledDelta();
    if (playback.IsLooping) {
        // With a length of 2 seconds, 2.01 becomes 0.01, so the overshoot is kept.
        playback.Time = std::fmod(playback.Time, length);
    } else if (playback.Time >= length) {
        playback.State = PlaybackState::Stopped;
        playback.Time = 0;
        if (channel.Output) {
            _finishing.push_back(std::move(channel.Output));
        }
    }
}

void Mixer::Sound(Channel& channel) {
    const Playback& playback = *channel.Wanted;
    const float gain = GainOf(playback.Group, playback.Volume);
    // The device is asked last, so it is not opened until something is loud enough to hear.
    if (playback.State != PlaybackState::Playing || gain <= 0 || !_device.Open()) {
        channel.Output.reset();
        return;
    }
    if (!channel.Output) {
        channel.Output = std::make_unique<Voice>(*playback.Clip, playback.Time);
    }
    channel.Output->SetGain(gain);
    channel.Output->Feed(playback.IsLooping);
}

float Mixer::GainOf(AudioGroup group, float volume) {
    const float decibels = DecibelsOf(group);
    // At -20 decibels a volume of 0.5 gives 0.05. The formula never reaches 0 by itself, hence the
    // cut at Silence.
    return decibels <= Audio::Silence ? 0 : volume * std::pow(10.0f, decibels / 20);
}

void Mixer::OnPause(bool isPaused) {
    if (!isPaused) {
        return;
    }
    _finishing.clear();
    for (Channel& channel : _channels) {
        channel.Output.reset();
        // Makes the first Step after the pause build a new voice from the kept `Time`.
        channel.Wanted->IsFresh = true;
    }
}

}  // namespace Engine
