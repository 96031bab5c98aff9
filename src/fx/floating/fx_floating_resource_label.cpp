/*
 * Fills a pooled label with an icon and a count, where the subclass words the count through
 * CountText. Construct must come first, since it finds the image and the text.
 */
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
    // The icon is requested asynchronously, so the text does not wait for it.
    _uiIconLocator->GetResourceIconAsync(stack.ResourceType, ShowIconIn(*_image));
    _text->SetText(CountText(stack));
}

void FXFloatingResourceLabel::Despawned() {
    Object().SetActive(false);
}

}  // namespace Game
