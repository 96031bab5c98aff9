#pragma once

#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "ui/level/win/win_window.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Game {

/// One star of the win window. The time and resources left fill it up to its capacity; a full star flies into the
/// win-star chest. A star of capacity 0 holds nothing and counts as full at once.
class WinWindow::StarDescription {
public:
    Engine::RectTransform* RectTransform = nullptr;
    Engine::Image* LightImage = nullptr;
    UIProgressBar* ProgressBar = nullptr;
    /// The socket's print of a won star, lit as the gold flies into the chest, so that the window goes on showing
    /// what the player earned. The star works without one.
    SceneObject* EarnedMark = nullptr;

    /// Resource items that fly into this star.
    int Resources = 0;
    /// Seconds of level time that fly into this star.
    int Times = 0;
    bool IsFillProcess = false;
    bool IsAnimationProcess = false;

    bool IsValid() const { return RectTransform && LightImage && ProgressBar; }
    void Describe(Fields& fields);

    int GetMaxVolume() const { return _maxVolume; }
    int GetVolume() const { return _currentVolume; }
    int FreeSpace() const { return _maxVolume - _currentVolume; }
    bool IsEmpty() const { return _currentVolume == 0; }
    bool IsFull() const { return _currentVolume >= _maxVolume; }
    /// Volume over capacity; a star without capacity is whole.
    float VolumeProgress() const;
    bool IsProgressFull() const;

    void SetVolume(int volume, int maxVolume);
    /// The glow goes out, the scale returns to 1 and the flights are forgotten.
    void Reset();
    void SetProgress(float progress);
    /// Lights or puts out the socket's print of a won star.
    void SetEarned(bool isEarned);

    /// Fills the bar to `end` over `time`, then pulses and lights the star. Its tweens belong to `owner`.
    Routine LinearFillStar(const Owner* owner, float end, float time, bool punchOnUpdate);
    void Punch(const Owner* owner);
    /// Ends the fill and the pulse at once.
    void Skip();
    /// Stops the scale tweens on the star and sets its scale back to 1.
    void KillTweens();
    /// Stops everything the star runs, the glow included, for a window that closes.
    void Stop();

    SceneObject& Object() const;

private:
    void StartGlowLoop(const Owner* owner);

    int _maxVolume = 0;
    int _currentVolume = 0;
    Tween _fillSequence;
    TweenSequence _animSequence;
    Tween _glowLoop;
};

}  // namespace Game
