/*
 * Runs one star's bar, pulse and glow. LinearFillStar is the main path: it tweens the bar to its
 * end value, waits until IsFillProcess drops, then queues the pulse and the light's fade, whose
 * completion starts the glow loop. The volume pair set by SetVolume is kept apart from the bar's
 * shown progress, which a fill moves without touching the volume. Skip completes the running fill
 * and pulse, while Stop kills them together with the glow; both clear the two process flags.
 */
#include "ui/level/win/win_window_star.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {

namespace {

constexpr float PulseScale = 1.2f;
constexpr float PulseHalfSeconds = 0.8f;
constexpr float GlowSeconds = 0.4f;
constexpr float GlowLoopAlpha = 0.5f;

void SetGlowAlpha(Engine::Image& glow, float alpha) {
    Color color = glow.GetColor();
    color.A = alpha;
    glow.SetColor(color);
}

}  // namespace

void WinWindow::StarDescription::Describe(Fields& fields) {
    fields("RectTransform", RectTransform);
    fields("LightImage", LightImage);
    fields("ProgressBar", ProgressBar);
    fields("EarnedMark", EarnedMark);
}

SceneObject& WinWindow::StarDescription::Object() const {
    return RectTransform->Object();
}

float WinWindow::StarDescription::VolumeProgress() const {
    // A star without capacity counts as full; 0 over 0 would leave the bar without a value.
    if (_maxVolume <= 0) {
        return 1;
    }
    // The casts keep the fraction: 3 of 4 gives 0.75, where an integer division would give 0.
    return static_cast<float>(_currentVolume) / static_cast<float>(_maxVolume);
}

bool WinWindow::StarDescription::IsProgressFull() const {
    // Asks the bar and not the volume, and wants exactly 1: a bar at 0.99 is still filling.
    return ProgressBar->Progress() == 1.f;
}

void WinWindow::StarDescription::SetVolume(int volume, int maxVolume) {
    _currentVolume = volume;
    _maxVolume = maxVolume;
    // Without capacity the bar starts at 0, although VolumeProgress gives 1 for such a star.
    ProgressBar->SetProgress(maxVolume > 0 ? static_cast<float>(volume) / static_cast<float>(maxVolume) : 0.f);
}

void WinWindow::StarDescription::Reset() {
    LightImage->SetColor(Color{1, 1, 1, 0});
    Object().SetLocalScale(Vector3::Uniform(1));
    Resources = 0;
    Times = 0;
    SetEarned(false);
}

void WinWindow::StarDescription::SetProgress(float progress) {
    ProgressBar->SetProgress(progress);
}

void WinWindow::StarDescription::SetEarned(bool isEarned) {
    if (EarnedMark) {
        EarnedMark->SetActive(isEarned);
    }
}

Routine WinWindow::StarDescription::LinearFillStar(const Owner* owner, float end, float time, bool punchOnUpdate) {
    IsAnimationProcess = true;
    // A bar already at or past `end` skips the fill and goes straight to the pulse.
    if (ProgressBar->Progress() < end) {
        IsFillProcess = true;
        _fillSequence = Tweens::Value(owner, ProgressBar->Progress(), end, time, [this](float progress) {
                            ProgressBar->SetProgress(progress);
                        }).OnComplete([this] { IsFillProcess = false; });
        if (punchOnUpdate) {
            _fillSequence.OnUpdate([this, owner] { Punch(owner); });
        }
        co_await Until{[this] { return !IsFillProcess; }};
    }
    // Scale tweens left over from the punches would fight the pulse. This also puts the scale back
    // to 1, where the pulse starts.
    KillTweens();
    _animSequence = Tweens::Sequence(owner);
    // The steps run one after another: 0.8 s up to 1.2, 0.8 s back to 1 and 0.4 s of fade, 2 s in
    // all. The routine does not wait for them, so IsAnimationProcess is what tells when the pulse
    // is over.
    _animSequence.Append(Tweens::Scale(owner, &Object(), PulseScale, PulseHalfSeconds))
        .Append(Tweens::Scale(owner, &Object(), 1.f, PulseHalfSeconds))
        .Append(Tweens::Fade(owner, LightImage, 1.f, GlowSeconds))
        .OnComplete([this, owner] {
            StartGlowLoop(owner);
            IsAnimationProcess = false;
        });
}

void WinWindow::StarDescription::StartGlowLoop(const Owner* owner) {
    // Starts from full alpha, so that the loop swings between 1 and 0.5.
    SetGlowAlpha(*LightImage, 1);
    _glowLoop = Tweens::Fade(owner, LightImage, GlowLoopAlpha, PulseHalfSeconds).SetLoops(-1, LoopMode::Yoyo);
}

void WinWindow::StarDescription::Punch(const Owner* owner) {
    // A full star stays still, so the last update of a fill to 1 adds no punch just before the
    // pulse.
    if (IsProgressFull()) {
        return;
    }
    WinWindow::Punch(owner, Object());
}

void WinWindow::StarDescription::Skip() {
    _fillSequence.Complete();
    _animSequence.Complete();
    IsFillProcess = false;
    IsAnimationProcess = false;
    KillTweens();
}

void WinWindow::StarDescription::Stop() {
    _fillSequence.Kill();
    _animSequence.Kill();
    _glowLoop.Kill();
    IsFillProcess = false;
    IsAnimationProcess = false;
    KillTweens();
}

void WinWindow::StarDescription::KillTweens() {
    Tweens::Kill(&Object());
    // A killed tween leaves the scale wherever it was, so it is set back by hand.
    Object().SetLocalScale(Vector3::Uniform(1));
}

}  // namespace Game
