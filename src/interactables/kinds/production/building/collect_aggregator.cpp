/*
 * Keeps one running count per resource type, which Push raises and Pop lowers, while the Has
 * queries compare it with a demand. Pop reports no shortfall, so a caller that needs the full
 * amount asks HasResources first.
 */
#include "interactables/kinds/production/building/collect_aggregator.h"

#include <algorithm>

namespace Game {

void CollectAggregator::Push(const ResourceStacks& stacks) {
    for (const ResourceStack& stack : stacks) {
        // The first stack of a type is copied in whole and a later one adds only its count, so 3
        // followed by 2 stores 5.
        auto [stored, isNew] = _collectResourceStacks.try_emplace(stack.ResourceType, stack);
        if (!isNew) {
            stored->second.ResourceCount += stack.ResourceCount;
        }
    }
}

void CollectAggregator::Pop(const ResourceStacks& stacks) {
    for (const ResourceStack& stack : stacks) {
        const auto stored = _collectResourceStacks.find(stack.ResourceType);
        if (stored != _collectResourceStacks.end()) {
            stored->second.RemoveResource(stack);
        }
    }
}

int CollectAggregator::GetResourceCount(EResourceType type) const {
    const auto stored = _collectResourceStacks.find(type);
    return stored != _collectResourceStacks.end() ? stored->second.ResourceCount : 0;
}

bool CollectAggregator::HasResource(EResourceType type, int count) const {
    return GetResourceCount(type) >= count;
}

// An empty list passes, so a cost of nothing counts as covered.
bool CollectAggregator::HasResources(const ResourceStacks& stacks) const {
    return std::ranges::all_of(
        stacks, [this](const ResourceStack& stack) { return HasResource(stack.ResourceType, stack.ResourceCount); });
}

}  // namespace Game
