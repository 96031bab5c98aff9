#include "fx/floating/fx_floating_resource.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void ShowResourceIcon(IUIIconLocator& locator, Engine::Image& image, EResourceType type) {
    locator.GetResourceIconAsync(type, [target = Weak<Engine::Image>(&image)](Asset<Sprite> sprite) {
        if (target) {
            target->SetSprite(std::move(sprite));
        }
    });
}

void FXFloatingResource::Construct() {
    _image = &Object().RequireComponentInChildren<Image>();
    _text = &Object().RequireComponentInChildren<Text>();
}

void FXFloatingResource::Spawned(Vector3 position, ResourceStack stack) {
    Object().SetActive(true);
    Object().SetPosition(position);
    ShowResourceIcon(*_uiIconLocator, *_image, stack.ResourceType);
    _text->SetText("+" + std::to_string(stack.ResourceCount));
}

void FXFloatingResource::Despawned() {
    Object().SetActive(false);
}

void FXFloatingResource::ClearText() {
    _text->SetText("");
}

const ComponentType<FXFloatingResource> fxFloatingResourceType;

}  // namespace Game
