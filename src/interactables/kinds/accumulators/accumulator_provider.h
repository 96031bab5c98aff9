#pragma once

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// A level object state that collects deliveries of resources, as workers bring them, until its cost is all there.
class IAccumulatorProvider {
public:
    virtual ~IAccumulatorProvider() = default;

    /// A worker set out towards it carrying `stacks`.
    virtual void PreAccumulate(const ResourceStacks& stacks) = 0;
    /// The worker arrived and hands `stacks` over.
    virtual void Accumulate(const ResourceStacks& stacks) = 0;
    /// What has still to arrive, kind by kind, without the kinds complete.
    virtual ResourceStacks GetNeedResources() const = 0;
};

}  // namespace Game
