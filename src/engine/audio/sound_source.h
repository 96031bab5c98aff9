#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioClip;
struct Playback;

/// Plays one clip at a time.
///
///     source.SetClip(Asset<AudioClip>("ui/click"));
///     source.Play();
///     co_await While{[&] { return source.IsPlaying(); }};
///
/// Its position follows the engine's unscaled time, so it behaves the same with no sound device. It stops when it is
/// disabled, and waits while the application is in the background.
class SoundSource final : public Component {
public:
    SoundSource();

    const Asset<AudioClip>& GetClip() const;
    /// Stops what was playing.
    void SetClip(Asset<AudioClip> clip);
    /// In seconds; 0 without a clip.
    float GetLength() const;

    /// Starts again if it is playing; otherwise goes on from `GetTime`. Without a clip nothing happens.
    void Play();
    void Pause();
    /// Goes on only if it is paused.
    void Resume();
    /// Also goes back to the beginning, as reaching the end does.
    void Stop();
    /// False while paused.
    bool IsPlaying() const;
    bool IsPaused() const;

    /// Seconds into the clip.
    float GetTime() const;
    void SetTime(float seconds);
    /// From 0 to 1.
    float GetVolume() const;
    void SetVolume(float volume);
    bool IsLooping() const;
    void SetLooping(bool isLooping);
    AudioGroup GetGroup() const;
    void SetGroup(AudioGroup group);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Playback> _playback;
    bool _playsOnEnable = false;
};

}  // namespace Engine
