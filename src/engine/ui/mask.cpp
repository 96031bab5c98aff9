/*
 * Narrows the canvas state's clip to the object's padded rectangle.
 */
#include "engine/ui/mask.h"

#include "engine/scene/component_type.h"
#include "engine/ui/codecs.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<Mask> maskType;

void Mask::Describe(Fields& fields) {
    fields("Padding", Padding);
}

void Mask::Construct() {
    // Adds the rectangle if the object has none.
    RectTransform::Of(*this);
}

void Mask::Modify(CanvasState& state) const {
    const Rect opening = Padding.Shrink(RectTransform::Of(*this).GetRect());
    const Rect clip = Object().GetLocalToWorld().BoundsOf(opening);
    // Nested masks can only shrink the clip, and the first one sets it.
    state.Clip = state.Clip ? Intersect(*state.Clip, clip) : clip;
}

}  // namespace Engine
