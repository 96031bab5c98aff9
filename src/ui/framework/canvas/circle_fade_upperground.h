#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

/// A dimming over the menu with a round opening that follows a target, such as the next level's button. It holds back
/// taps while it shows; the menu's swipes ask `IsShowing`.
///
///     _upperground->Show(nextLevelButton, 0.5f, 0.6f);
class CircleFadeUpperground final : public Component {
public:
    static constexpr float DefaultFadeSeconds = 0.5f;

    /// Fades in to `value` over `time` seconds, with the opening on the target.
    void Show(SceneObject* target, float time = DefaultFadeSeconds, float value = 0.5f);
    /// Showing until the fade-out has ended.
    void Hide(float fadeTime = DefaultFadeSeconds);
    bool IsShowing() const { return _isShowing; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::CanvasGroup& Group();

    bool _isShowing = false;
    Weak<SceneObject> _target;
    Engine::CanvasGroup* _images = nullptr;
    Tween _fade;
};

}  // namespace Game
