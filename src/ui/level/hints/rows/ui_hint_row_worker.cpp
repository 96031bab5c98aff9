/*
 * Builds a row from whichever definitions are given, borrowing items from one pool for each kind
 * of item. The lists remember what was borrowed, so that ClearItems can hand it back on despawn or
 * before the next fill.
 */
#include "ui/level/hints/rows/ui_hint_row_worker.h"

#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowWorker> uiHintRowWorkerType;

void UIHintRowWorker::Reinitialize(SceneObject* parent, const UIRowDefinition* rowDefinition,
                                   const UIRowDefinitionWorker* rowDefinitionWorker,
                                   const UIRowDefinitionQuestion* rowDefinitionQuestion) {
    // Items of an earlier fill go back first, or they would stay beside the new ones.
    ClearItems();
    PlaceAfterFirstChild(Object(), *parent);
    SceneObject* row = &Object();
    // The three checks do not exclude each other: two definitions given together both add their
    // items.
    if (rowDefinition != nullptr) {
        ShowStacks(*_header, *rowDefinition, *row, *_hintRowItemPool, _hintRowItems);
    }
    if (rowDefinitionWorker != nullptr) {
        const UIRowDefinitionWorker& worker = *rowDefinitionWorker;
        ShowHeader(*_header, worker.Header);
        _hintRowItemsWorker.push_back(
            &_hintRowItemWorkerPool->Spawn(row, worker.WorkerType, worker.Sprite, worker.Worker, worker.NeedWorker));
    }
    if (rowDefinitionQuestion != nullptr) {
        ShowHeader(*_header, rowDefinitionQuestion->Header);
        _hintRowItemsQuestion.push_back(&_hintRowItemQuestionPool->Spawn(row));
    }
}

void UIHintRowWorker::ClearItems() {
    // Each list must go to the pool that its items were spawned from.
    ReturnAll(_hintRowItems, *_hintRowItemPool);
    ReturnAll(_hintRowItemsWorker, *_hintRowItemWorkerPool);
    ReturnAll(_hintRowItemsQuestion, *_hintRowItemQuestionPool);
}

}  // namespace Game
