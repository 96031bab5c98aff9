/*
 * Joins two lists of stacks into a new one, folding in one stack at a time and leaving the inputs
 * unchanged.
 */
#include "level/vocabulary/resource_stack_array_extensions.h"

#include <algorithm>

namespace Game {
namespace {

void Merge(ResourceStacks& working, const ResourceStack& stack) {
    // Compares with counts already merged: three stacks of 2 Wood become 4 Wood and 2 Wood.
    const auto equal = std::ranges::find(working, stack);
    if (equal != working.end()) {
        equal->ResourceCount += stack.ResourceCount;
    } else {
        working.push_back(stack);
    }
}

}  // namespace

ResourceStacks ResourceStackArrayExtensions::Concat(const ResourceStacks& first, const ResourceStacks& second) {
    ResourceStacks working;
    for (const ResourceStack& stack : first) {
        Merge(working, stack);
    }
    for (const ResourceStack& stack : second) {
        Merge(working, stack);
    }
    return working;
}

}  // namespace Game
