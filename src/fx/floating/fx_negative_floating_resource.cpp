#include "fx/floating/fx_negative_floating_resource.h"

#include "core/localization/localization_system.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "fx/floating/fx_floating_resource.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXNegativeFloatingResource::Construct() {
    _image = &Object().RequireComponentInChildren<Image>();
    _text = &Object().RequireComponentInChildren<Text>();
}

void FXNegativeFloatingResource::Spawned(Vector3 position, ResourceStack stack) {
    Object().SetActive(true);
    Object().SetPosition(position);
    ShowResourceIcon(*_uiIconLocator, *_image, stack.ResourceType);
    _text->SetText(stack.ResourceCount < 1 ? _localizationSystem->_("fx.floating.free")
                                           : Format("-{0}", stack.ResourceCount));
}

void FXNegativeFloatingResource::Despawned() {
    Object().SetActive(false);
}

const ComponentType<FXNegativeFloatingResource> fxNegativeFloatingResourceType;

}  // namespace Game
