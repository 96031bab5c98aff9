/*
 * Places and shows a pooled icon on spawn and hides it on return, using an image found once in
 * Construct.
 */
#include "fx/icons/fx_flying_icon.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXFlyingIcon::Construct() {
    IconImage = &Object().RequireComponent<Image>();
}

void FXFlyingIcon::OnSpawn(Vector3 position) {
    Object().SetActive(true);
    Object().SetPosition(position);
    // A finished flight leaves the scale at 2, so it is reset for the next user.
    Object().SetLocalScale({1, 1, 1});
}

void FXFlyingIcon::OnDespawn() {
    Object().SetActive(false);
}

const ComponentType<FXFlyingIcon> fxFlyingIconType;

}  // namespace Game
