/*
 * Works out which buttons to take out in FindRemoved, then copies the remaining targets in Filter.
 * FindRemoved first gathers the rows of stones and the reachable buttons from the same target
 * list, then looks for a row that can be finished. Both lists hold plain pointers into the targets
 * and last for one call.
 */
#include "devtools/bot/selection/wrong_rune_button_filter.h"

#include <algorithm>

#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/gates/rune_stones_controller.h"
#include "map/tasks/task_manager.h"

namespace Game {

namespace {

using Buttons = std::vector<const IInteractableTarget*>;

bool Contains(const Buttons& buttons, const IInteractableTarget* button) {
    return std::ranges::find(buttons, button) != buttons.end();
}

/// The buttons to take out of the targets.
Buttons FindRemoved(const TaskManager& tasks, const std::vector<IInteractableTarget*>& targets) {
    std::vector<const RuneStonesController*> rows;
    Buttons reachable;
    for (IInteractableTarget* target : targets) {
        if (const auto* row = dynamic_cast<const RuneStonesController*>(target)) {
            rows.push_back(row);
        }
        const auto* button = dynamic_cast<const ButtonController*>(target);
        if (button != nullptr && tasks.CheckPathAvailable(*button)) {
            reachable.push_back(button);
        }
    }
    // A row is ready when it has a next button, can itself be reached, and each of its remaining
    // buttons is among the reachable targets.
    const auto isReady = [&tasks, &reachable](const RuneStonesController* row) {
        return row->GetCurrentButton() != nullptr && tasks.CheckPathAvailable(*row) &&
               std::ranges::all_of(row->GetRestButtons(),
                                   [&reachable](const ButtonController* rest) { return Contains(reachable, rest); });
    };
    // With several ready rows the first in target order wins, so one row is worked at a time.
    const auto ready = std::ranges::find_if(rows, isReady);
    if (ready != rows.end()) {
        const IInteractableTarget* next = (*ready)->GetCurrentButton();
        // What is left is to be removed: with A, B and C reachable and A next, B and C go.
        // Unreachable buttons were not collected, so they stay among the targets.
        std::erase(reachable, next);
        return reachable;
    }
    Buttons removed;
    for (const RuneStonesController* row : rows) {
        removed.insert(removed.end(), row->Buttons.begin(), row->Buttons.end());
    }
    return removed;
}

}  // namespace

std::vector<IInteractableTarget*> WrongRuneButtonFilter::Filter(DiContainer& level,
                                                                const std::vector<IInteractableTarget*>& targets) {
    const Buttons removed = FindRemoved(level.Resolve<TaskManager>(), targets);
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        // A target listed twice is kept once, at its first place.
        if (!Contains(removed, target) && std::ranges::find(kept, target) == kept.end()) {
            kept.push_back(target);
        }
    }
    return kept;
}

}  // namespace Game
