#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

/// A full-screen fader on the global canvas that eases towards its target opacity, frame by frame.
///
///     _fadeManager->SetAlpha(1);
///     co_await Until{[this] { return _fadeManager->IsFadeCompleted(); }};
class FadeManager final : public Service, public ITickable {
public:
    /// Brings the fader in front of the other transitions; the fade itself takes the frames that follow.
    void SetAlpha(float target);
    bool IsFadeCompleted() const;
    float GetAlpha() const;

    void Tick() override;

private:
    void Construct() override;
    /// A clear fader lets every tap through to what lies below.
    void ApplyAlpha(float alpha);

    float _targetAlpha = 0;
    CanvasGroup* _canvasGroup = nullptr;

    Inject<CanvasGroup> _fader{"Fader"};
    Inject<int> _fadeSpeed{"FadeSpeed"};
};

}  // namespace Game
