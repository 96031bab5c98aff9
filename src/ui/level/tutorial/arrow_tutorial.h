#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/math/rect.h"
#include "engine/tween/tween.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// The bobbing hand of a tutorial step that points at what the player should touch. It holds one drawing for each
/// direction it can point in and shows the one asked for, beside the bounds it points at.
class ArrowTutorial final : public Component {
public:
    /// The direction the hand points in; the numbers are designer data.
    enum class EArrowType { Down = -1, DownRight = 0, Right = 1, UpRight = 2, Up = 3 };

    /// Shows the drawing of `kind` beside `bounds` and bobs it towards them, until `Stop`. Bounds are in the window's
    /// units.
    void Play(const Rect& bounds, EArrowType kind);
    /// How many of the window's units make one unit of the map, the measure of the hand's offset and bob.
    void SetUnit(float unit) { _unit = unit; }
    void Stop();

    RectTransform* GetRect() const { return _rect; }

private:
    void Construct() override;

    /// In the order of the kinds, from `Down`.
    std::vector<SceneObject*> _arrows;
    RectTransform* _rect = nullptr;
    TweenSequence _sequence;
    float _unit = 1;
};

}  // namespace Game
