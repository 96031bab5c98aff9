#pragma once

#include <array>
#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace Engine {

/// The rectangle of a UI object, pinned to its parent's by two anchors. The object sits at the rectangle's pivot.
///
///     RectTransform: {Size: [400, 300], Position: [0, 40]}       # from the centre; Y is up
///     RectTransform: {Anchor: TopRight, Margins: 12, Size: 64}   # the pivot follows the anchor
///     RectTransform: {Anchor: FillTop, Height: 60, Margins: [20, 0]}
///     RectTransform: {Margins: 16}                               # fills its parent but for the margins
///     RectTransform: {Anchor: Bottom, Width: 400}                # as high as its content
///     RectTransform: {Anchors: [0, 0, 0.5, 1], Pivot: [0, 1]}    # the left half
///
/// A length that is neither stated nor stretched follows the content: the sprite, the text or the layout's children.
/// A UI object that states no rectangle fills its parent. Moving the object itself is as good as setting the anchored
/// position, and whatever is read here is up to date, pending layout included.
class RectTransform final : public Component {
public:
    /// Adds the rectangle if the object has none.
    static RectTransform& Of(SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.Object()); }

    Event<> OnResized;

    // Results

    /// In the object's own space, so around the pivot.
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    Rect GetWorldRect() const;
    /// In pixels, through its canvas.
    Rect GetScreenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // Place and size

    /// From the anchors to the pivot.
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the space between its anchors: its size, unless it is stretched.
    Vector2 GetSizeDelta() const;
    void SetSizeDelta(Vector2 sizeDelta);
    void SetSize(Vector2 size);
    void SetLength(Axis axis, float length);
    void SetWidth(float width) { SetLength(Axis::Horizontal, width); }
    void SetHeight(float height) { SetLength(Axis::Vertical, height); }
    /// Forgets the length that was set, so that it follows the content again.
    void FitToContent(Axis axis);

    /// From the lower left anchor to the lower left corner.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
    /// From the upper right anchor to the upper right corner.
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    // Anchors and pivot, as fractions from the lower left. Changing them keeps the anchored position and size delta.

    Vector2 GetAnchorMin() const { return _anchors.Min; }
    Vector2 GetAnchorMax() const { return _anchors.Max; }
    void SetAnchors(Vector2 min, Vector2 max);
    /// Sets the pivot too.
    void SetAnchor(Anchor anchor);
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// Null at the top of a canvas.
    RectTransform* GetParent() const;

    // For canvases and layouts

    /// The length that the template or the code asked for, if any.
    std::optional<float> GetOwnLength(Axis axis) const { return _ownLengths[static_cast<size_t>(axis)]; }
    bool FollowsContent(Axis axis) const { return !GetOwnLength(axis) && !IsStretched(axis); }
    /// These two do not change what it asks for. `area` is in the parent's space.
    void ImposeLength(Axis axis, float length);
    void ImposeArea(const Rect& area);

    void Describe(Fields& fields) override;
    void Construct() override { Settle(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class LayoutQueue;

    bool IsStretched(Axis axis) const { return Along(_anchors.Size(), axis) != 0; }
    /// The space between the anchors, in the parent's space.
    Rect GetAnchorArea() const;
    /// How far the object was moved by other means since it was last placed.
    Vector2 GetDrift() const;
    /// Finds its parent and takes its first place, once.
    void Settle() const;
    void Refresh() const;
    void FindParent();
    void Place();
    void KeepOwnLength(Axis axis);

    Rect _anchors = SpanOf(Anchor::Fill);
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    std::array<std::optional<float>, 2> _ownLengths;

    RectTransform* _parent = nullptr;
    Rect _rect;
    Vector2 _placedAt;
    bool _isSettled = false;
    bool _isQueued = false;
};

}  // namespace Engine
