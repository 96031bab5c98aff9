/*
 * Shows stock against need in two texts, so that the stock alone can be tinted.
 */
#include "ui/level/hints/rows/ui_hint_row_item_mixed.h"

#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowItemMixed> uiHintRowItemMixedType;

void UIHintRowItemMixed::Construct() {
    // Must be read before the first Reinitialize tints the text, or OnDespawn would restore a
    // tint.
    _color = _textFirst->GetColor();
}

void UIHintRowItemMixed::Reinitialize(SceneObject* parent, ResourceStack stock, ResourceStack needed, Color color) {
    PlaceAfterFirstChild(Object(), *parent);
    _textFirst->SetColor(color);
    _textFirst->SetText(std::to_string(stock.ResourceCount));
    // A stock of 3 against a need of 5 reads "3" and "/5".
    _textSecond->SetText("/" + std::to_string(needed.ResourceCount));
    _uiIconLocator->GetResourceIconAsync(stock.ResourceType, ShowIconIn(*_image));
}

void UIHintRowItemMixed::OnDespawn() {
    _textFirst->SetColor(_color);
}

}  // namespace Game
