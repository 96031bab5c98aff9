/*
 * Supplies the gain text for the shared label, a count of 3 giving "+3", and lets the text be
 * blanked while the icon stays.
 */
#include "fx/floating/fx_floating_resource.h"

#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

std::string FXFloatingResource::CountText(const ResourceStack& stack) const {
    return "+" + std::to_string(stack.ResourceCount);
}

void FXFloatingResource::ClearText() {
    _text->SetText("");
}

const ComponentType<FXFloatingResource> fxFloatingResourceType;

}  // namespace Game
