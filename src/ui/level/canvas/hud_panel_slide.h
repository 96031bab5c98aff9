#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Game {

/// How a HUD panel slides out of the screen and back: it keeps the place where it stood at the start and a place one
/// panel's size away in the given direction.
class HudPanelSlide {
public:
    /// Notes where the panel stands now as shown; hidden is that moved by its own size (or 200 units without a
    /// rectangle) along `direction`, such as (0, 1) for up.
    void Record(SceneObject& panel, Vector2 direction);
    bool IsVisible() const { return _isVisible; }
    void SetVisibility(const Owner* owner, bool isVisible, bool animated);

    void Describe(Fields& fields);

private:
    float _visibilityChangeDuration = 1;  ///< Seconds.
    Engine::Ease _visibilityChangeEase = Engine::Ease::Linear;
    SceneObject* _panel = nullptr;
    Vector3 _visibleLocalPosition;
    Vector3 _unVisibleLocalPosition;
    bool _isVisible = true;
};

}  // namespace Game
