#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "level/feedback/hint_rows.h"
#include "ui/level/hints/rows/ui_hint_row_item.h"
#include "ui/level/hints/rows/ui_hint_row_item_question.h"
#include "ui/level/hints/rows/ui_hint_row_item_worker.h"

namespace Engine {
class Text;
}

namespace Game {

/// A row of a hint popup about workers: free workers against the need, or a question mark. It can also show plain
/// resources. The items added last show first.
class UIHintRowWorker final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowWorker, SceneObject*, const UIRowDefinition*, const UIRowDefinitionWorker*,
                              const UIRowDefinitionQuestion*>;

    void Reinitialize(SceneObject* parent, const UIRowDefinition* rowDefinition,
                      const UIRowDefinitionWorker* rowDefinitionWorker,
                      const UIRowDefinitionQuestion* rowDefinitionQuestion);
    void OnSpawn(SceneObject* parent, const UIRowDefinition* plain, const UIRowDefinitionWorker* worker,
                 const UIRowDefinitionQuestion* question) {
        Reinitialize(parent, plain, worker, question);
    }
    void OnDespawn() { ClearItems(); }

    void ClearItems();

private:
    std::vector<UIHintRowItem*> _hintRowItems;
    std::vector<UIHintRowItemWorker*> _hintRowItemsWorker;
    std::vector<UIHintRowItemQuestion*> _hintRowItemsQuestion;

    Inject<Engine::Text> _header;
    Inject<UIHintRowItem::Pool> _hintRowItemPool;
    Inject<UIHintRowItemWorker::Pool> _hintRowItemWorkerPool;
    Inject<UIHintRowItemQuestion::Pool> _hintRowItemQuestionPool;
};

}  // namespace Game
