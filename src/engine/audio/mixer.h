#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/runtime/runtime.h"

namespace Engine {

enum class PlaybackState { Stopped, Playing, Paused };

/// What a source wants to be heard. The mixer advances it and brings the device into line once a frame.
struct Playback {
    Asset<AudioClip> Clip;
    AudioGroup Group = AudioGroup::Sound;
    float Volume = 1;
    bool IsLooping = false;
    PlaybackState State = PlaybackState::Stopped;
    double Time = 0;
    /// Started or moved since the mixer last looked.
    bool IsFresh = false;
};

/// Keeps time for everything that plays, and gives a voice to what can be heard.
class Mixer final : public Subsystem {
public:
    Mixer();

    float& DecibelsOf(AudioGroup group) { return _decibels.at(static_cast<size_t>(group)); }
    /// Looks after it until it stops playing or its owner ends. Adding it again changes nothing.
    void Add(const Owner* owner, std::shared_ptr<Playback> playback);
    /// For sound that is made as it plays: whether there is a device to play it on.
    bool OpenDevice() { return _device.Open(); }
    SoundDevice& GetDevice() { return _device; }
    /// The gain of a sound of that group and volume; 0 when the group is off.
    float GainOf(AudioGroup group, float volume);

private:
    struct Channel {
        Lifetime OwnerLife;
        std::shared_ptr<Playback> Wanted;
        std::unique_ptr<Voice> Output;
    };

    void Step();
    void Advance(Channel& channel);
    void Sound(Channel& channel);
    void OnPause(bool isPaused);

    SoundDevice _device;
    std::array<float, 2> _decibels{};
    std::vector<Channel> _channels;
    /// The device runs a little behind the engine's clock, so a finished sound is left to play out.
    std::vector<std::unique_ptr<Voice>> _finishing;
};

}  // namespace Engine
