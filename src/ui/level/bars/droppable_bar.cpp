/*
 * Ties a pooled bar to one object for the time it is lent out. OnSpawn places and empties the bar
 * and connects its button to Cancel for that object, and OnDespawn breaks the connection. Cancel
 * is virtual, so the same click handler serves both kinds of bar.
 */
#include "ui/level/bars/droppable_bar.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/progress_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "workers/worker.h"

namespace Game {

const ComponentType<DroppableBar> droppableBarType;
const ComponentType<SeveralWorkerBar> severalWorkerBarType;

void DroppableBar::Describe(Fields& fields) {
    GenericBar::Describe(fields);
    fields("Count", _count);
    fields("Button", _button);
}

void DroppableBar::Construct() {
    GenericBar::Construct();
    // Unlike the other bars, this one has a button to press.
    Object().GetComponent<Engine::CanvasGroup>()->BlocksInput = true;
}

void DroppableBar::OnSpawn(BaseState* target) {
    PlaceAt(target->GetRoundProgressBarPosition());
    SetFill(0);
    Visible();
    if (_button != nullptr) {
        // The object may go before its stop signal; a click then finds nothing to send away.
        _button->onClick.Add(this, [this, state = Weak<BaseState>(target)] {
            if (state) {
                Cancel(*state);
            }
        });
    }
}

void DroppableBar::OnDespawn() {
    Object().SetActive(false);
    if (_button != nullptr) {
        // OnSpawn adds a handler at each use, so without this a reused bar's button would still
        // act on its earlier objects too.
        _button->onClick.Clear();
    }
}

void DroppableBar::SetWorkerCount(int count) {
    if (_count != nullptr) {
        _count->SetText(std::to_string(count));
    }
}

void DroppableBar::Cancel(BaseState& target) {
    auto* provider = dynamic_cast<IWorkerHandlerProvider*>(&target);
    IWorker* worker = provider != nullptr ? provider->GetWorker() : nullptr;
    // Covers both an object that handles no workers and one that has none inside.
    if (worker == nullptr) {
        return;
    }
    worker->CancelTask();
    worker->GoToSpawnPoint(provider->GetWorkerSpawnPosition());
}

// Unlike the base version, this cancels the worker's task without sending it to a spawn point.
void SeveralWorkerBar::Cancel(BaseState& target) {
    auto* workers = dynamic_cast<IWorkerHandlerProvider*>(&target);
    auto* progress = dynamic_cast<IProgressProvider*>(&target);
    if (workers == nullptr || progress == nullptr) {
        return;
    }
    const int count = workers->GetCurrentWorkerCount();
    // The only worker past half of the job stays to finish it.
    if (count <= 0 || (count == 1 && progress->GetCurrentProgress() >= 0.5f)) {
        return;
    }
    if (IWorker* worker = workers->GetWorker()) {
        worker->CancelTask();
    }
}

}  // namespace Game
