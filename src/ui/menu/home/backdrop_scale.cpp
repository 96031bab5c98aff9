/*
 * Refits the picture when it is enabled, when its parent changes and when the parent resizes, with
 * one scale for all axes.
 */
#include "ui/menu/home/backdrop_scale.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<BackdropScale> backdropScaleType;

void BackdropScale::Describe(Fields& fields) {
    fields("Width", _width);
}

void BackdropScale::FollowParent() {
    if (RectTransform* parent = RectTransform::Of(*this).GetParent()) {
        parent->OnResized.Add(this, &BackdropScale::Fit);
        Fit();
    }
}

void BackdropScale::Fit() {
    const RectTransform* parent = RectTransform::Of(*this).GetParent();
    // In these cases the scale stays as it was; a zero width would divide by zero.
    if (!IsRunning() || !parent || _width <= 0) {
        return;
    }
    // A parent 1920 wide over a width of 1280 gives 1920 / 1280 = 1.5.
    Object().SetLocalScale(Vector3::Uniform(parent->GetSize().X / _width));
}

}  // namespace Game
