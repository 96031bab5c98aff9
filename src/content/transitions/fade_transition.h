#pragma once

#include "content/transitions/transition.h"
#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

/// Moves the opacity of the full-screen cover towards a target. While it comes on or stays, it takes every touch; as
/// it lifts, the touches go through to what it uncovers.
class FadeTransition final : public ITransition {
public:
    FadeTransition(Engine::CanvasGroup& canvasGroup, float fadeSpeed, float fadeTarget)
        : _canvasGroup(canvasGroup), _fadeSpeed(fadeSpeed), _fadeTarget(fadeTarget) {}

    void Start() override;
    void Stop() override {}
    bool Update() override;

private:
    void SetAlpha(float alpha);

    Engine::CanvasGroup& _canvasGroup;
    float _fadeSpeed;     ///< Opacity per second.
    float _fadeTarget;    ///< From 0, clear, to 1, covered.
    float _currentAlpha;  ///< What the fade runs to, set on start.
};

}  // namespace Game
