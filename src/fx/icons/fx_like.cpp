/*
 * Keeps two images on one pooled item and swaps between them: the like on the item itself and the
 * strike-five image on its child. Despawning puts the like back.
 */
#include "fx/icons/fx_like.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXLike::Construct() {
    Like = &Object().RequireComponent<Image>();
    SceneObject* strike5 = Object().Find("Image");
    // The child is optional: without it `SetDoneStrike5` still hides the like, and `IsStrike5`
    // stays false.
    Strike5 = strike5 != nullptr ? &strike5->RequireComponent<Image>() : nullptr;
}

void FXLike::SetDoneStrike5() {
    if (Strike5 != nullptr) {
        Strike5->Object().SetActive(true);
    }
    // Only the image is switched off; deactivating the whole object would hide the strike-five
    // child with it.
    Like->SetEnabled(false);
}

bool FXLike::IsStrike5() const {
    return Strike5 != nullptr && Strike5->Object().IsActiveSelf();
}

void FXLike::OnSpawn(Vector3 position) {
    Object().SetActive(true);
    Object().SetPosition(position);
    Object().SetLocalScale({1, 1, 1});
}

void FXLike::OnDespawn() {
    Object().SetActive(false);
    if (Strike5 != nullptr) {
        Strike5->Object().SetActive(false);
    }
    Like->SetEnabled(true);
}

const ComponentType<FXLike> fxLikeType;

}  // namespace Game
