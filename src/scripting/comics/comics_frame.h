#pragma once

#include "core/prelude.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Game {

class AudioManager;
class PlayableAudio;

/// One panel of a comic: a picture that slowly closes in and drifts while it shows, with an optional sound played by
/// the sound player. When it has a sound, the picture's motion is stretched or squeezed to last exactly as long.
///
///     frame.Play();
///     co_await While{[&frame] { return frame.IsPlaying(); }};
///     frame.Stop();
class ComicsFrame final : public Component {
public:
    /// The part of the motion after which the frame counts as done, so that the next one starts before it rests.
    static constexpr float PlayedFraction = 0.9f;
    static constexpr float SoundVolume = 0.4f;

    /// What moves; the frame's own object when not set.
    SceneObject* Picture = nullptr;
    /// The authored length of the motion at speed 1.
    float Seconds = 5;
    float ZoomFrom = 1;
    float ZoomTo = 1.08f;
    /// How far the picture drifts over the motion, in its parent's units.
    Vector3 Drift;
    /// Heard while the panel shows; none for a silent panel.
    Asset<AudioClip> Sound;
    bool FadeIn = true;
    bool FadeOut = true;
    /// Whether the frame is on screen before its turn.
    bool EnableOnSceneStart = false;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// Until the motion has passed `PlayedFraction` of its length.
    bool IsPlaying() const;
    void Play();
    void Stop();
    bool IsNeedFadeIn() const { return FadeIn; }
    bool IsNeedFadeOut() const { return FadeOut; }

    /// The motion's speed, which a sound sets to the ratio of the two lengths.
    float GetSpeed() const { return _speed; }
    /// How far the motion has come, 0 to 1 and beyond.
    float GetNormalizedTime() const;

private:
    void Construct() override;
    void ShowMotion() const;

    SceneObject* _picture = nullptr;
    Engine::RectTransform* _pictureRect = nullptr;
    Vector3 _restPosition;
    float _speed = 1;
    float _elapsed = 0;
    bool _isAnimating = false;
    Weak<PlayableAudio> _playing;

    Inject<AudioManager> _audioManager;
};

}  // namespace Game
