#pragma once

#include "ads/window/ad_window_popup_animation.h"
#include "engine/math/vector.h"

namespace Engine {
class RectTransform;
}

namespace Torvane {

/// Slides the popup up from below the screen to its place, and back down.
class DefaultPopupAnimation final : public AdWindowPopupAnimation {
public:
    enum class AnimationState { None = 0, Show = 1, Hide = 2 };

    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;

    void Init() override;
    void Show() override;
    void Hide(std::function<void()> onAfterHideCallback) override;

    AnimationState State() const { return _state; }

private:
    Engine::Vector2 HiddenPosition() const;
    void Finish();

    float _moveTime = 0.25f;
    /// Canvas units below the shown place.
    float _offset = 3000;
    AnimationState _state = AnimationState::None;
    float _timer = 0;
    Engine::Vector2 _initPos;
    bool _isInit = false;
    std::function<void()> _onAfterHideCallback;
    Engine::RectTransform* CachedTransform = nullptr;
};

}  // namespace Torvane
