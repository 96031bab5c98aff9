#pragma once

#include "engine/math/vector.h"

namespace Engine {

class RectTransform;

/// A component whose content has a natural size: a sprite, a text, a layout's children. It calls `Layout::MarkDirty`
/// when its answers change, and must not read its own rectangle to find them.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual float GetPreferredWidth() const = 0;
    virtual float GetPreferredHeight(float width) const = 0;
};

/// What a rectangle asks of a layout along one axis.
struct LayoutRequest {
    float Min = 0;
    float Preferred = 0;
    /// Its share of the room that is left over.
    float Flexible = 0;
};

/// Sizes the rectangles that follow their content and arranges the children of layout groups. Only what was marked is
/// worked on, before the frame is drawn or when a rectangle is read, so a still screen costs nothing.
namespace Layout {

/// What the rectangle holds or asks for has changed.
void MarkDirty(RectTransform& rect);
/// The room that it has for its content has changed.
void MarkResized(RectTransform& rect);
/// Does the pending work.
void Flush();
/// Lays out the rectangle and everything beneath it at once, also while it is inactive.
void RebuildNow(RectTransform& rect);

/// Whether a layout group on its parent decides its place.
bool IsArranged(const RectTransform& rect);

LayoutRequest MeasureWidth(const RectTransform& rect);
LayoutRequest MeasureHeight(const RectTransform& rect, float width);

}  // namespace Layout

}  // namespace Engine
