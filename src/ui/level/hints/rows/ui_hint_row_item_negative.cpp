/*
 * Shows a cost, with a localised word in place of the number when there is nothing to pay.
 */
#include "ui/level/hints/rows/ui_hint_row_item_negative.h"

#include "core/localization/localization_system.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowItemNegative> uiHintRowItemNegativeType;

void UIHintRowItemNegative::Reinitialize(SceneObject* parent, ResourceStack stack) {
    PlaceAfterFirstChild(Object(), *parent);
    // Zero and negative counts are free, so 1 is the lowest that shows a number, "-1". A free item
    // still requests its icon.
    const bool isFree = stack.ResourceCount < 1;
    _text->SetText(isFree ? _localizationSystem->_(FreeKey) : Format("-{0}", stack.ResourceCount));
    _uiIconLocator->GetResourceIconAsync(stack.ResourceType, ShowIconIn(*_image));
}

}  // namespace Game
