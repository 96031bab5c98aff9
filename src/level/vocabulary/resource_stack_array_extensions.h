#pragma once

#include "level/vocabulary/resource_stack.h"

namespace Game {

class ResourceStackArrayExtensions {
public:
    /// The stacks of both, with equal stacks (same kind and count) merged into one. Stacks of one kind but another
    /// count stay apart, so {2 Wood} and {3 Wood} stay two, while the total of every kind is kept.
    static ResourceStacks Concat(const ResourceStacks& first, const ResourceStacks& second);
};

}  // namespace Game
