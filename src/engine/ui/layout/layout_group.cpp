/*
 * Gives layout groups their common frame: it collects the children, takes the padding off and
 * leaves measuring and placing to the derived class. Changes only mark the rectangle, and the
 * layout calls Arrange later.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/codecs.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutGroup::SetPadding(Margins padding) {
    _padding = padding;
    MarkDirty();
}

void LayoutGroup::SetAlignment(Anchor alignment) {
    _alignment = alignment;
    MarkDirty();
}

void LayoutGroup::Arrange() {
    Place(CollectChildren(), _padding.Shrink(RectTransform::Of(*this).GetRect()));
}

float LayoutGroup::GetPreferredWidth() const {
    return MeasureWidth(CollectChildren()) + _padding.Total().X;
}

float LayoutGroup::GetPreferredHeight(float width) const {
    // The children are measured at the width inside the padding: 200 with 32 of padding in total
    // leaves them 168.
    return MeasureHeight(CollectChildren(), width - _padding.Total().X) + _padding.Total().Y;
}

void LayoutGroup::Describe(Fields& fields) {
    fields("Padding", _padding);
    fields("Align", _alignment);
}

void LayoutGroup::OnChildrenChanged() {
    if (IsRunning()) {
        MarkDirty();
    }
}

Rect LayoutGroup::Align(Vector2 size, const Rect& area) const {
    // The anchor's centre is the share of the spare room that goes before the block: 0.5 of 100
    // spare units moves it by 50.
    const Vector2 corner = area.Min + (area.Size() - size) * SpanOf(_alignment).Center();
    return {corner, corner + size};
}

void LayoutGroup::MarkDirty() {
    Layout::MarkDirty(RectTransform::Of(*this));
}

LayoutGroup::Children LayoutGroup::CollectChildren() const {
    Children children;
    for (SceneObject* child : Object().GetChildren()) {
        // An inactive child gets its rectangle too, which reports when it is switched on.
        RectTransform& rect = RectTransform::Of(*child);
        if (child->IsActiveSelf() && Layout::IsArranged(rect)) {
            children.push_back(&rect);
        }
    }
    return children;
}

}  // namespace Engine
