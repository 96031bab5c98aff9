/*
 * Places a question item in its row; it holds no text or icon, so a reused one needs no other
 * refresh.
 */
#include "ui/level/hints/rows/ui_hint_row_item_question.h"

#include "engine/scene/component_type.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowItemQuestion> uiHintRowItemQuestionType;

void UIHintRowItemQuestion::Reinitialize(SceneObject* parent) {
    PlaceAfterFirstChild(Object(), *parent);
}

}  // namespace Game
