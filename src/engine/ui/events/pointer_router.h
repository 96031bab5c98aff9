#pragma once

#include <map>
#include <vector>

#include "engine/base/weak.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Engine {

struct Touch;

/// Turns each frame's touches, mouse moves and wheel turns into pointer events. The first canvas starts it.
class PointerRouter final : public Subsystem {
public:
    PointerRouter();

private:
    /// One finger, from touching to lifting.
    struct Press {
        Vector2 Start;
        Weak<SceneObject> Pressed;
        Weak<SceneObject> Clicked;
        Weak<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void Step();
    void Follow(const Touch& touch);
    void Hover(const PointerEvent& event);
    static void Begin(Press& press, const PointerEvent& event);
    static void Move(Press& press, const PointerEvent& event);
    static void End(const Press& press, const PointerEvent& event);

    std::map<int, Press> _presses;
    /// The object under the pointer and those above it.
    std::vector<Weak<SceneObject>> _hovered;
};

}  // namespace Engine
