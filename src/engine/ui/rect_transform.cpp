/*
 * Computes a rectangle from its parent's by anchors, pivot, anchored position and size delta.
 * Place does the work: it writes the pivot's place to the object's local position, keeps the
 * rectangle relative to that pivot and passes a change of size on to children, layout and
 * listeners. Nothing is placed until Settle runs on first use, and readers of the geometry go
 * through Refresh, which also flushes pending layout. A position changed from outside shows up as
 * drift from the last placing and is taken into the anchored position.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/codecs.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

const ComponentType<RectTransform> rectTransformType;

/// A rectangle as a template states it.
struct StatedRect {
    std::optional<Anchor> Preset;
    std::optional<Rect> Anchors;
    std::optional<Vector2> Pivot;
    std::optional<Vector2> Position;
    std::optional<Vector2> Size;
    std::optional<float> Width;
    std::optional<float> Height;
    Margins Inset;

    void Describe(Fields& fields) {
        fields("Anchor", Preset);
        fields("Anchors", Anchors);
        fields("Pivot", Pivot);
        fields("Position", Position);
        fields("Size", Size);
        fields("Width", Width);
        fields("Height", Height);
        fields("Margins", Inset);
    }

    Rect GetAnchors() const {
        // A template that states a position or a size is centred by default; one that states
        // neither fills its parent.
        const bool isPlaced = Position || Size || Width || Height;
        return Anchors.value_or(SpanOf(Preset.value_or(isPlaced ? Anchor::Center : Anchor::Fill)));
    }

    // Follows the preset, so that a rectangle anchored to a single point also has its pivot there.
    Vector2 GetPivot() const { return Pivot.value_or(Anchors ? Vector2{0.5f, 0.5f} : GetAnchors().Center()); }

    std::optional<float> GetLength(Axis axis) const {
        const std::optional<float> length = axis == Axis::Horizontal ? Width : Height;
        // Width or Height goes before the same axis of Size.
        return length || !Size ? length : Along(*Size, axis);
    }
};

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    return object.GetOrAddComponent<RectTransform>();
}

Rect RectTransform::GetRect() const {
    Refresh();
    return _rect;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return Object().LocalToWorld(rect.At({x, y})); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::GetWorldRect() const {
    const Rect rect = GetRect();
    return Object().GetLocalToWorld().BoundsOf(rect);
}

Rect RectTransform::GetScreenRect() const {
    return Canvas::GetWorldToScreen(Object()).BoundsOf(GetWorldRect());
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // Comes first because pending layout may still move the object, and with it the matrix used
    // below.
    Refresh();
    return (Canvas::GetWorldToScreen(Object()) * Object().GetLocalToWorld()).Inverse().Apply(screenPoint);
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Refresh();
    return _anchoredPosition + GetDrift();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Settle();
    _anchoredPosition = position;
    // Brings the drift to zero, or Place would add an earlier move from outside to the position
    // just set.
    _placedAt = Object().GetLocalPosition().XY();
    Place();
}

Vector2 RectTransform::GetSizeDelta() const {
    Refresh();
    return _sizeDelta;
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Settle();
    _sizeDelta = sizeDelta;
    Place();
    KeepOwnLength(Axis::Horizontal);
    KeepOwnLength(Axis::Vertical);
}

void RectTransform::SetSize(Vector2 size) {
    Settle();
    // The delta is what the size has beyond the anchor area: a width of 300 over anchors that span
    // 200 gives 100.
    SetSizeDelta(size - GetAnchorArea().Size());
}

void RectTransform::SetLength(Axis axis, float length) {
    ImposeLength(axis, length);
    KeepOwnLength(axis);
}

void RectTransform::FitToContent(Axis axis) {
    _ownLengths[static_cast<size_t>(axis)].reset();
    Layout::MarkDirty(*this);
}

Vector2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - GetSizeDelta() * _pivot;
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetOffsetMin() + GetSizeDelta();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // The position is where the pivot falls between the offsets: from 10 to 110 with a pivot of
    // 0.5 it is 60, and the delta is 100.
    SetAnchoredPosition(Rect{min, max}.At(_pivot));
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Settle();
    _anchors = {min, max};
    Place();
}

void RectTransform::SetAnchor(Anchor anchor) {
    const Rect span = SpanOf(anchor);
    _pivot = span.Center();
    SetAnchors(span.Min, span.Max);
}

void RectTransform::SetPivot(Vector2 pivot) {
    Settle();
    _pivot = pivot;
    Place();
}

RectTransform* RectTransform::GetParent() const {
    Settle();
    return _parent;
}

void RectTransform::ImposeLength(Axis axis, float length) {
    Settle();
    SetAlong(_sizeDelta, axis, length - Along(GetAnchorArea().Size(), axis));
    Place();
}

void RectTransform::ImposeArea(const Rect& area) {
    Settle();
    // Anchored to one point, the rectangle has its delta as its whole size and its position counts
    // from the parent's upper left corner. The own lengths stay as they are, so that what a group
    // imposes does not become what the rectangle asks for.
    _anchors = SpanOf(Anchor::TopLeft);
    _sizeDelta = area.Size();
    SetAnchoredPosition(area.At(_pivot) - GetAnchorArea().Min);
}

void RectTransform::Describe(Fields& fields) {
    StatedRect stated;
    stated.Describe(fields);
    if (!fields.IsReading()) {
        return;
    }
    _anchors = stated.GetAnchors();
    _pivot = stated.GetPivot();
    // Shrinking an empty rectangle turns margins into offsets: 10 on each side gives a size of
    // -20, which is the delta of a stretched axis.
    const Rect offsets = stated.Inset.Shrink({});
    _anchoredPosition = stated.Position.value_or(Vector2{}) + offsets.At(_pivot);
    for (const Axis axis : BothAxes) {
        const std::optional<float> length = stated.GetLength(axis);
        _ownLengths[static_cast<size_t>(axis)] = length;
        // An axis that is neither stretched nor given a length starts at 0.
        SetAlong(_sizeDelta, axis, IsStretched(axis) ? Along(offsets.Size(), axis) : length.value_or(0));
    }
}

void RectTransform::OnEnable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    // Only a group has to close the gap that this rectangle leaves.
    if (_parent && Layout::IsArranged(*this)) {
        Layout::MarkDirty(*_parent);
    }
}

void RectTransform::OnParentChanged() {
    const RectTransform* const former = _parent;
    FindParent();
    // Before the first settling there is no placing to correct, so noting the parent is enough.
    if (!_isSettled || _parent == former) {
        return;
    }
    // An object that was moved to keep its place in the world stays there; any other keeps its anchored position.
    if (GetDrift() != Vector2{}) {
        // This is where the old anchored position would lead under the new parent. The drift
        // becomes the gap from there to the object's actual place, and Place adds it to the
        // anchored position, so the object does not move.
        _placedAt = GetAnchorArea().At(_pivot) + _anchoredPosition;
    }
    Place();
    Layout::MarkDirty(*this);
}

Rect RectTransform::GetAnchorArea() const {
    // Without a parent the area is empty, and the size delta alone gives the size.
    return _parent ? Rect{_parent->_rect.At(_anchors.Min), _parent->_rect.At(_anchors.Max)} : Rect{};
}

Vector2 RectTransform::GetDrift() const {
    return Object().GetLocalPosition().XY() - _placedAt;
}

void RectTransform::Settle() const {
    if (_isSettled) {
        return;
    }
    // The first placing is put off until the tree is whole, which no reader can tell.
    auto& self = const_cast<RectTransform&>(*this);
    // Set before the work, since the steps below can lead back here.
    self._isSettled = true;
    self.FindParent();
    self.Place();
    if (Canvas* canvas = Object().GetComponent<Canvas>()) {
        canvas->FitToScreen();
    }
    Layout::MarkDirty(self);
}

void RectTransform::Refresh() const {
    Settle();
    // Does nothing within a running flush, so a layout reads rectangles as they stand at that
    // moment.
    Layout::Flush();
}

void RectTransform::FindParent() {
    SceneObject* const above = Object().GetParent();
    // A plain object between this one and a rectangle or canvas further up is given a rectangle
    // too, so that the chain of parents has no gap.
    const bool isInUi = above && (above->GetComponentInParent<RectTransform>(Inactive::Include) ||
                                  above->GetComponentInParent<Canvas>(Inactive::Include));
    _parent = isInUi ? &Of(*above) : nullptr;
    if (_parent) {
        // The anchor area reads the parent's _rect directly, so that must be placed first.
        _parent->Settle();
    }
}

void RectTransform::Place() {
    const Rect area = GetAnchorArea();
    // An object placed at 50 and since moved to 70 adds 20 to its anchored position and is not
    // pulled back.
    _anchoredPosition += GetDrift();
    _placedAt = area.At(_pivot) + _anchoredPosition;
    Object().SetLocalPosition({_placedAt, Object().GetLocalPosition().Z});

    const Vector2 size = area.Size() + _sizeDelta;
    // Relative to the pivot: a length of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect rect{-size * _pivot, size - size * _pivot};
    // A mere move ends here, as the children are placed relative to this object and go along with
    // it.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    for (const SceneObject* child : Object().GetChildren()) {
        // A child that has not found its parent yet is left to its own settling.
        if (auto* inner = child->GetComponent<RectTransform>(); inner && inner->_parent == this) {
            inner->Place();
        }
    }
    Layout::MarkResized(*this);
    // Listeners come last, when the children above already fit the new size.
    OnResized.Invoke();
}

void RectTransform::KeepOwnLength(Axis axis) {
    const float length = Along(_rect.Size(), axis);
    // Setting the same length again marks nothing; a first length counts as a change.
    if (std::exchange(_ownLengths[static_cast<size_t>(axis)], length) != length) {
        Layout::MarkDirty(*this);
    }
}

}  // namespace Engine
