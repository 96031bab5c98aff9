/*
 * Bounds what a rectangle asks of a layout and sets its flexible share.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<LayoutElement> layoutElementType;

void LayoutElement::SetIgnored(bool isIgnored) {
    _isIgnored = isIgnored;
    MarkDirty();
}

LayoutRequest LayoutElement::Adjust(LayoutRequest request, Axis axis) const {
    // The minimum is applied last and wins over a smaller maximum: between 120 and 100, a length
    // of 80 becomes 120.
    const auto bound = [&](float length) { return std::max(Along(_min, axis), std::min(length, Along(_max, axis))); };
    return {bound(request.Min), bound(request.Preferred), Along(_flexible, axis)};
}

void LayoutElement::Describe(Fields& fields) {
    fields("MinWidth", _min.X);
    fields("MinHeight", _min.Y);
    fields("MaxWidth", _max.X);
    fields("MaxHeight", _max.Y);
    fields("FlexibleWidth", _flexible.X);
    fields("FlexibleHeight", _flexible.Y);
    fields("Ignore", _isIgnored);
}

void LayoutElement::MarkDirty() {
    RectTransform& rect = RectTransform::Of(*this);
    Layout::MarkDirty(rect);
    // Marked separately, because the mark does not climb from an ignored rectangle, yet the group
    // must close or reopen its place.
    if (RectTransform* parent = rect.GetParent()) {
        Layout::MarkDirty(*parent);
    }
}

}  // namespace Engine
