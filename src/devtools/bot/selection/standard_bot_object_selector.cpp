/*
 * Sorts the injected selectors once, in Construct, which must run before Select can find any of
 * them to ask.
 */
#include "devtools/bot/selection/standard_bot_object_selector.h"

#include <algorithm>

namespace Game {

void StandardBotObjectSelector::Construct() {
    _gameplayStrategiesSelector = _selectors.Get();
    // Higher numbers come first, 103 before 101; the stable sort leaves equal priorities in their
    // injected order.
    std::ranges::stable_sort(_gameplayStrategiesSelector, std::greater{}, &IBotObjectSelectorWithPriority::GetPriority);
}

IInteractableTarget* StandardBotObjectSelector::Select(DiContainer& level,
                                                       const std::vector<IInteractableTarget*>& targets) {
    for (IBotObjectSelectorWithPriority* selector : _gameplayStrategiesSelector) {
        if (IInteractableTarget* target = selector->Select(level, targets)) {
            return target;
        }
    }
    return nullptr;
}

}  // namespace Game
