/*
 * Ties a drawable component to its surroundings: it looks up its rectangle and canvas when first
 * asked, and is known to the Raycaster only while enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/graphics/material_codec.h"
#include "engine/math/codecs.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<TapArea> tapAreaType;

RectTransform& Graphic::GetRectTransform() const {
    if (!_rectTransform) {
        _rectTransform = &RectTransform::Of(*this);
    }
    return *_rectTransform;
}

Canvas* Graphic::GetCanvas() const {
    if (!_canvas) {
        // Only a canvas that was found is remembered; null is looked up again at the next call.
        // OnParentChanged clears the pointer, as the object may then belong to another canvas.
        _canvas = Object().GetComponentInParent<Canvas>(Inactive::Include);
    }
    return _canvas;
}

void Graphic::Describe(Fields& fields) {
    fields("Color", _color);
    fields("Material", Material);
    fields("TakesTaps", TakesTaps);
}

void Graphic::OnEnable() {
    Runtime::Get<Raycaster>().Add(*this);
    MarkLayoutDirty();
}

void Graphic::OnDisable() {
    Runtime::Get<Raycaster>().Remove(*this);
}

void Graphic::MarkLayoutDirty() {
    // Until it has its rectangle, the first layout is still to come.
    if (_rectTransform) {
        Layout::MarkDirty(*_rectTransform);
    }
}

}  // namespace Engine
