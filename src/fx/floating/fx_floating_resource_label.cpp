#include "fx/floating/fx_floating_resource_label.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

void FXFloatingResourceLabel::Construct() {
    _image = &Object().RequireComponentInChildren<Image>();
    _text = &Object().RequireComponentInChildren<Text>();
}

void FXFloatingResourceLabel::Spawned(Vector3 position, ResourceStack stack) {
    Object().SetActive(true);
    Object().SetPosition(position);
    // The icon comes once the lookup delivers it, when the label may be back in its pool.
    _uiIconLocator->GetResourceIconAsync(stack.ResourceType,
                                         [target = Weak<Engine::Image>(_image)](Asset<Sprite> sprite) {
                                             if (target) {
                                                 target->SetSprite(std::move(sprite));
                                             }
                                         });
    _text->SetText(CountText(stack));
}

void FXFloatingResourceLabel::Despawned() {
    Object().SetActive(false);
}

}  // namespace Game
