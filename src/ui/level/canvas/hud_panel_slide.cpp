/*
 * Slides a panel between two local positions that are worked out once, when the panel is recorded.
 * Later visibility changes pick one of them as the target and either tween to it or jump there.
 */
#include "ui/level/canvas/hud_panel_slide.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Game {

namespace {

constexpr float DefaultOffset = 200;

}  // namespace

void HudPanelSlide::Describe(Fields& fields) {
    fields("VisibilityChangeDuration", _visibilityChangeDuration);
    fields("VisibilityChangeEase", _visibilityChangeEase);
}

void HudPanelSlide::Record(SceneObject& panel, Vector2 direction) {
    _panel = &panel;
    _visibleLocalPosition = panel.GetLocalPosition();
    Vector2 size{DefaultOffset, DefaultOffset};
    if (const auto* rect = panel.GetComponent<Engine::RectTransform>()) {
        size = rect->GetSize();
    }
    // A panel of 300 by 80 at (10, 20) with direction (0, 1) hides at (10, 100); depth stays as it
    // was.
    _unVisibleLocalPosition = _visibleLocalPosition + Vector3{direction.X * size.X, direction.Y * size.Y, 0};
}

void HudPanelSlide::SetVisibility(const Owner* owner, bool isVisible, bool animated) {
    // The flag holds the requested state, not the finished one, so repeating a request during a
    // slide does not restart it.
    if (_isVisible == isVisible || _panel == nullptr) {
        return;
    }
    const Vector3 target = isVisible ? _visibleLocalPosition : _unVisibleLocalPosition;
    if (animated) {
        Tweens::Complete(_panel);
        Tweens::LocalMove(owner, _panel, target, _visibilityChangeDuration).SetEase(_visibilityChangeEase);
    } else {
        _panel->SetLocalPosition(target);
    }
    _isVisible = isVisible;
}

}  // namespace Game
