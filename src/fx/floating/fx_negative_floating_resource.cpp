/*
 * Words the cost for the shared label: a count of 3 gives "-3", while 0 or less gives a localized
 * text in place of a number.
 */
#include "fx/floating/fx_negative_floating_resource.h"

#include "core/localization/localization_system.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

std::string FXNegativeFloatingResource::CountText(const ResourceStack& stack) const {
    return stack.ResourceCount < 1 ? _localizationSystem->_("fx.floating.free") : Format("-{0}", stack.ResourceCount);
}

const ComponentType<FXNegativeFloatingResource> fxNegativeFloatingResourceType;

}  // namespace Game
