/*
 * Rebuilds one row of a hint popup from whichever definitions the caller passes, drawing its items
 * from pools. Each kind of item has its own list, matched to the pool it came from, so that
 * ClearItems can hand everything back.
 */
#include "ui/level/hints/rows/ui_hint_row.h"

#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRow> uiHintRowType;

void UIHintRow::Reinitialize(SceneObject* parent, const UIRowDefinition* rowDefinition,
                             const UIRowDefinitionNegative* rowDefinitionNegative,
                             const UIRowDefinitionMixed* rowDefinitionMixed,
                             const UIRowDefinitionSlash* rowDefinitionSlash) {
    // The row is reused, so the items of its last use go back to their pools before new ones are
    // added.
    ClearItems();
    // The parent is dereferenced at once and must not be null; each definition may be.
    PlaceAfterFirstChild(Object(), *parent);
    SceneObject* row = &Object();
    // The four definitions are tested independently. If several are given, their items add up, but
    // the header is that of the last one.
    if (rowDefinition != nullptr) {
        ShowStacks(*_header, *rowDefinition, *row, *_hintRowItemPool, _hintRowItems);
    }
    if (rowDefinitionNegative != nullptr) {
        ShowStacks(*_header, *rowDefinitionNegative, *row, *_hintRowItemNegativePool, _hintRowItemsNegative);
    }
    if (rowDefinitionMixed != nullptr) {
        ShowHeader(*_header, rowDefinitionMixed->Header);
        const UIRowDefinitionMixed& mixed = *rowDefinitionMixed;
        // The stock is paired with the need by index; a stock list that falls short leaves the rest out.
        const size_t count = std::min(mixed.Resources.size(), mixed.ResourcesNotEnough.size());
        for (size_t i = 0; i < count; ++i) {
            _hintRowItemsAdditional.push_back(
                &_hintRowItemAdditionalPool->Spawn(row, mixed.ResourcesNotEnough[i], mixed.Resources[i], mixed.Color));
        }
    }
    if (rowDefinitionSlash != nullptr) {
        ShowHeader(*_header, rowDefinitionSlash->Header);
        const ResourceStacks& choices = rowDefinitionSlash->Resources;
        for (size_t i = 0; i < choices.size(); ++i) {
            _hintRowItems.push_back(&_hintRowItemPool->Spawn(row, choices[i]));
            // Separators stand between choices and not after the last: three choices spawn three
            // items and two slashes.
            if (i + 1 < choices.size()) {
                _hintRowItemsText.push_back(&_hintRowItemTextPool->Spawn(row, "/"));
            }
        }
    }
}

void UIHintRow::ClearItems() {
    // Plain and slash rows share this list and pool. ReturnAll empties each list, so a second call
    // returns nothing twice.
    ReturnAll(_hintRowItems, *_hintRowItemPool);
    ReturnAll(_hintRowItemsNegative, *_hintRowItemNegativePool);
    ReturnAll(_hintRowItemsAdditional, *_hintRowItemAdditionalPool);
    ReturnAll(_hintRowItemsText, *_hintRowItemTextPool);
}

}  // namespace Game
