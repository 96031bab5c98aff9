#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine {

/// What a UI object inherits from the groups, masks and controls on it and above it.
struct CanvasState {
    Color Tint;
    /// In the world.
    std::optional<Rect> Clip;
    bool IsInteractable = true;
    bool BlocksInput = true;
    /// False beneath a disabled canvas.
    bool IsShown = true;

    static CanvasState Of(const SceneObject& object);

    /// The state of a child of the object that has this one.
    CanvasState Enter(const SceneObject& child) const;
    /// Whether what is drawn on the object takes input at the point: shown, blocking and not clipped away, as `Of`
    /// would say, found from the object upwards so that the first object that turns the point away ends the search.
    /// A modifier only ever narrows what shows and takes input; only an overriding canvas frees what lies beneath it
    /// from the clips above.
    ///
    /// `refusing` holds the objects known to turn away any point that comes from beneath them, for the searches of
    /// one point: hidden, or not blocking, or leading to one that is. A search adds those that it finds, so the many
    /// graphics of a window built ahead and hidden cost little more than one.
    static bool TakesInputAt(const SceneObject& object, Vector2 worldPoint, std::vector<const SceneObject*>& refusing);
    /// Whether anything drawn with it could be seen.
    bool IsVisible() const { return IsShown && Tint.A > 0.004f; }
};

/// A component that, while it is enabled, has a say about its object and everything beneath it.
class CanvasModifier : public Component {
public:
    virtual void Modify(CanvasState& state) const = 0;
};

}  // namespace Engine
