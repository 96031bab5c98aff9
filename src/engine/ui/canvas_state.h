#pragma once

#include <optional>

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
    /// Whether anything drawn with it could be seen.
    bool IsVisible() const { return IsShown && Tint.A > 0.004f; }
};

/// A component that, while it is enabled, has a say about its object and everything beneath it.
class CanvasModifier : public Component {
public:
    virtual void Modify(CanvasState& state) const = 0;
};

}  // namespace Engine
