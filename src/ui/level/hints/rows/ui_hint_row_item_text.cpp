/*
 * Places a pooled text item in its row and overwrites the text left from its last use with the one
 * given.
 */
#include "ui/level/hints/rows/ui_hint_row_item_text.h"

#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowItemText> uiHintRowItemTextType;

void UIHintRowItemText::Reinitialize(SceneObject* parent, const std::string& text) {
    PlaceAfterFirstChild(Object(), *parent);
    _text->SetText(text);
}

}  // namespace Game
