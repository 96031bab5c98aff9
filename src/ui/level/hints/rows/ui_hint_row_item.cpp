/*
 * Fills an item for a gained resource each time the pool lends it: place first, then the text,
 * then the icon, which is requested asynchronously.
 */
#include "ui/level/hints/rows/ui_hint_row_item.h"

#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowItem> uiHintRowItemType;

void UIHintRowItem::Reinitialize(SceneObject* parent, ResourceStack stack) {
    PlaceAfterFirstChild(Object(), *parent);
    // A count of 5 reads "+5".
    _text->SetText("+" + std::to_string(stack.ResourceCount));
    _uiIconLocator->GetResourceIconAsync(stack.ResourceType, ShowIconIn(*_image));
}

}  // namespace Game
