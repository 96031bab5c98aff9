/*
 * Slides the popup in a straight line between its rest place and a hidden place, over a countdown.
 * Show and Hide only set the start position, the state and the timer; OnUpdate does the moving and
 * Finish ends the run. Init must come first, as both use the transform it caches.
 */
#include "ads/window/default_popup_animation.h"

#include <algorithm>
#include <utility>

#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Torvane {

namespace {

const Engine::ComponentType<DefaultPopupAnimation> defaultPopupAnimationType;

Engine::Vector2 Blend(Engine::Vector2 from, Engine::Vector2 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void DefaultPopupAnimation::Describe(Engine::Fields& fields) {
    fields("MoveTime", _moveTime);
    fields("Offset", _offset);
}

void DefaultPopupAnimation::Init() {
    // A second reading could catch the popup hidden or in mid-slide and take that for its rest
    // place.
    if (_isInit) {
        return;
    }
    CachedTransform = &Object().RequireComponent<Engine::RectTransform>();
    _initPos = CachedTransform->GetAnchoredPosition();
    _isInit = true;
}

// If this interrupts a Hide, Finish finds the state Show and leaves the waiting callback uncalled,
// so the popup is not switched off.
void DefaultPopupAnimation::Show() {
    CachedTransform->SetAnchoredPosition(HiddenPosition());
    _state = AnimationState::Show;
    _timer = _moveTime;
}

void DefaultPopupAnimation::Hide(std::function<void()> onAfterHideCallback) {
    CachedTransform->SetAnchoredPosition(_initPos);
    _onAfterHideCallback = std::move(onAfterHideCallback);
    _state = AnimationState::Hide;
    _timer = _moveTime;
}

void DefaultPopupAnimation::OnUpdate() {
    if (_state == AnimationState::None) {
        return;
    }
    _timer -= Engine::Time::UnscaledDelta();
    // With a move time of 0.25 and 0.1 left, t is 1 - 0.4 = 0.6. The clamp makes a late frame land
    // on the target instead of past it.
    const float t = std::clamp(1 - _timer / _moveTime, 0.0f, 1.0f);
    const bool isShowing = _state == AnimationState::Show;
    const Engine::Vector2 from = isShowing ? HiddenPosition() : _initPos;
    const Engine::Vector2 to = isShowing ? _initPos : HiddenPosition();
    CachedTransform->SetAnchoredPosition(Blend(from, to, t));
    if (_timer <= 0) {
        Finish();
    }
}

Engine::Vector2 DefaultPopupAnimation::HiddenPosition() const {
    return _initPos - Engine::Vector2{0, _offset};
}

void DefaultPopupAnimation::Finish() {
    const bool wasHiding = _state == AnimationState::Hide;
    // Reset before the callback runs, so a Show or Hide started from inside it is not overwritten.
    _state = AnimationState::None;
    if (wasHiding && _onAfterHideCallback) {
        std::exchange(_onAfterHideCallback, {})();
    }
}

}  // namespace Torvane
