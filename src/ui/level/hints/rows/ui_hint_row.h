#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "level/feedback/hint_rows.h"
#include "ui/level/hints/rows/ui_hint_row_item.h"
#include "ui/level/hints/rows/ui_hint_row_item_mixed.h"
#include "ui/level/hints/rows/ui_hint_row_item_negative.h"
#include "ui/level/hints/rows/ui_hint_row_item_text.h"

namespace Engine {
class Text;
}

namespace Game {

/// A row of resources in a hint popup, drawn from one of the four resource definitions: gifts, costs, stock against
/// need, or choices with a "/" between them. The items added last show first.
class UIHintRow final : public Component {
public:
    using Pool = Engine::Pool<UIHintRow, SceneObject*, const UIRowDefinition*, const UIRowDefinitionNegative*,
                              const UIRowDefinitionMixed*, const UIRowDefinitionSlash*>;

    /// The one definition that is given fills the row; the row keeps nothing of it.
    void Reinitialize(SceneObject* parent, const UIRowDefinition* rowDefinition,
                      const UIRowDefinitionNegative* rowDefinitionNegative,
                      const UIRowDefinitionMixed* rowDefinitionMixed, const UIRowDefinitionSlash* rowDefinitionSlash);
    void OnSpawn(SceneObject* parent, const UIRowDefinition* plain, const UIRowDefinitionNegative* negative,
                 const UIRowDefinitionMixed* mixed, const UIRowDefinitionSlash* slash) {
        Reinitialize(parent, plain, negative, mixed, slash);
    }
    void OnDespawn() { ClearItems(); }

    /// Returns every item to its pool.
    void ClearItems();

private:
    std::vector<UIHintRowItem*> _hintRowItems;
    std::vector<UIHintRowItemNegative*> _hintRowItemsNegative;
    std::vector<UIHintRowItemMixed*> _hintRowItemsAdditional;
    std::vector<UIHintRowItemText*> _hintRowItemsText;

    Inject<Engine::Text> _header;
    Inject<UIHintRowItem::Pool> _hintRowItemPool;
    Inject<UIHintRowItemNegative::Pool> _hintRowItemNegativePool;
    Inject<UIHintRowItemMixed::Pool> _hintRowItemAdditionalPool;
    Inject<UIHintRowItemText::Pool> _hintRowItemTextPool;
};

}  // namespace Game
