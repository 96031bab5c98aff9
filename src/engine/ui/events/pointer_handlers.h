#pragma once

#include "engine/math/vector.h"

namespace Engine {

class SceneObject;

/// What the mouse or one finger is doing, in screen pixels.
struct PointerEvent {
    Vector2 Position;
    Vector2 PressPosition;
    /// Notches, for a scroll.
    Vector2 Wheel;
    /// The topmost object under the pointer, if any.
    SceneObject* Hit = nullptr;
};

// A component hears the pointer by deriving from these. An event goes from the graphic under the pointer up to the
// nearest object with a running component that handles it.

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Comes wherever the press ends, and also when a drag of something else takes it over.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;

    /// A press that began and ended on the object without becoming a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these reach every object from the graphic up.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;

    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Engine
