/*
 * Keeps a button's subscribers in a list that holds each address at most once, and calls them in
 * the order they were added.
 */
#include "interactables/kinds/buttons/button.h"

#include <algorithm>

namespace Game {

bool ButtonSubscribers::Add(const void* subscriber, ButtonAction action) {
    const bool isListed =
        std::ranges::any_of(_entries, [subscriber](const Entry& entry) { return entry.Subscriber == subscriber; });
    if (isListed || !action) {
        return false;
    }
    _entries.push_back({subscriber, std::move(action)});
    return true;
}

void ButtonSubscribers::Tell(IButton& button) const {
    // A subscriber added during these calls is first told at the next press.
    const std::vector<Entry> entries = _entries;
    for (const Entry& entry : entries) {
        entry.Action(button);
    }
}

}  // namespace Game
