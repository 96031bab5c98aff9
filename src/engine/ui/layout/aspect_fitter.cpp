/*
 * Keeps a rectangle at a fixed ratio of width to height by listening for its parent's resizes and
 * sizing itself anew on each.
 */
#include "engine/ui/layout/aspect_fitter.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<AspectFitter> aspectFitterType;

void AspectFitter::SetRatio(float ratio) {
    _ratio = ratio;
    Fit();
}

void AspectFitter::Describe(Fields& fields) {
    fields("Mode", _mode);
    fields("Ratio", _ratio);
}

void AspectFitter::FollowParent() {
    if (RectTransform* parent = RectTransform::Of(*this).GetParent()) {
        parent->OnResized.Add(this, &AspectFitter::Fit);
        Fit();
    }
}

void AspectFitter::Fit() {
    RectTransform& rect = RectTransform::Of(*this);
    if (!IsRunning() || !rect.GetParent() || _ratio <= 0) {
        return;
    }
    const Vector2 room = rect.GetParent()->GetSize();
    // In a room of 400 by 200 with a ratio of 1, fitting inside takes min(400, 200) = 200 and
    // covering takes 400.
    const float width =
        _mode == AspectMode::Cover ? std::max(room.X, room.Y * _ratio) : std::min(room.X, room.Y * _ratio);
    rect.SetSize({width, width / _ratio});
}

}  // namespace Engine
