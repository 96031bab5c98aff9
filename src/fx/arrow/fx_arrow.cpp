#include "fx/arrow/fx_arrow.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

// Looked up once here, so GetImage may be called only after construction.
void FXArrow::Construct() {
    _image = &Object().RequireComponentInChildren<Image>();
}

// The raw point is kept for GetPoint, while the position member does the following each late
// update.
void FXArrow::SetPoint(Vector3 point) {
    _point = point;
    _position.Set(Object(), point);
}

void FXArrow::OnDespawn() {
    Object().SetActive(false);
}

const ComponentType<FXArrow> fxArrowType;

}  // namespace Game
