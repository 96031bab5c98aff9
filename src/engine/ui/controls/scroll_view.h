#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/geometry.h"

namespace Engine {

class RectTransform;

/// Lets the player drag, fling and wheel a larger rectangle behind its parent, which becomes a mask.
///
///     ScrollView: {Content: Rows, Thumb: Thumb}   # `Horizontal: true, Vertical: false` for a strip
///     children:
///       Rows: {RectTransform: {Anchor: FillTop}, VerticalLayout: {Align: FillTop}}
///       Track: {RectTransform: {Anchor: FillRight, Width: 16}, children: {Thumb: {Image: {Sprite: ui/scroll_thumb}}}}
///
/// The optional thumb shows, within its own parent, which part is in view; it is hidden when everything is.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;
    /// Whether it can be pulled past its ends and springs back.
    bool Elastic = true;
    /// Tells the normalised position, at most once a frame.
    Event<Vector2> OnValueChanged;

    RectTransform& GetContent() const { return *_content; }

    /// From 0 at the left or bottom end to 1 at the right or top end. Content that fits is at its left and top end.
    Vector2 GetNormalizedPosition() const;
    /// Stops any movement, and keeps within the ends.
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(Axis::Vertical, 1); }
    void ScrollToBottom() { SetNormalizedPosition(Axis::Vertical, 0); }
    void StopMovement() { _velocity = {}; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _grip.reset(); }
    void OnScroll(const PointerEvent& event) override;

    RectTransform& GetViewport() const;
    /// The anchored positions that the content may rest at.
    Rect GetRange() const;
    Vector2 KeepInRange(Vector2 position) const;
    /// Leaves a locked axis alone.
    void MoveTo(Vector2 position);
    void Coast(float seconds);
    void PlaceThumb(Vector2 normalized);

    RectTransform* _content = nullptr;
    SceneObject* _thumb = nullptr;
    /// From the dragging pointer to the content.
    std::optional<Vector2> _grip;
    Vector2 _velocity;
    Vector2 _lastPosition;
    std::optional<Rect> _lastRange;
};

}  // namespace Engine
