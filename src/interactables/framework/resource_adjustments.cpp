/*
 * Builds adjusted resource lists from copies, so the lists passed in stay as they were. The three
 * functions share one linear search by kind, and the order of the stacks is kept.
 */
#include "interactables/framework/resource_adjustments.h"

#include <algorithm>

namespace Game::ResourceAdjustments {
namespace {

// The pointer leads into `stacks` itself, so it holds only while that list lives unchanged; null
// means the kind is absent.
const ResourceStack* FirstOfKind(const ResourceStacks& stacks, EResourceType type) {
    const auto found =
        std::ranges::find_if(stacks, [type](const ResourceStack& stack) { return stack.ResourceType == type; });
    return found != stacks.end() ? &*found : nullptr;
}

}  // namespace

ResourceStacks Discounted(const ResourceStacks& cost, const ResourceStacks& discount) {
    ResourceStacks copies = cost;
    for (ResourceStack& stack : copies) {
        if (const ResourceStack* off = FirstOfKind(discount, stack.ResourceType)) {
            stack.RemoveResource(*off);
        }
    }
    return copies;
}

ResourceStacks Increased(const ResourceStacks& give, const ResourceStacks& addition) {
    ResourceStacks copies = give;
    for (ResourceStack& stack : copies) {
        if (const ResourceStack* more = FirstOfKind(addition, stack.ResourceType)) {
            // Two stacks of one kind each get the full addition: 5 and 3 with an addition of 2
            // become 7 and 5.
            stack.ResourceCount += more->ResourceCount;
        }
    }
    return copies;
}

ResourceStacks OfKinds(const ResourceStacks& stacks, const ResourceStacks& own) {
    ResourceStacks chosen;
    for (const ResourceStack& stack : stacks) {
        if (FirstOfKind(own, stack.ResourceType) != nullptr) {
            chosen.push_back(stack);
        }
    }
    return chosen;
}

}  // namespace Game::ResourceAdjustments
