#pragma once

#include "level/vocabulary/resource_stack.h"

// How boosters change what a state costs and gives. Each stack is matched to the first adjustment of its kind; a kind
// without one keeps its count.

namespace Game::ResourceAdjustments {

/// Copies of the cost, each less the discount of its kind and never below 0, so that a discount larger than the cost
/// makes it free instead of paying out.
ResourceStacks Discounted(const ResourceStacks& cost, const ResourceStacks& discount);
/// Copies of the gift, each more by the addition of its kind.
ResourceStacks Increased(const ResourceStacks& give, const ResourceStacks& addition);
/// The stacks whose kind occurs in `own`.
ResourceStacks OfKinds(const ResourceStacks& stacks, const ResourceStacks& own);

}  // namespace Game::ResourceAdjustments
