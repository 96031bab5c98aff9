#pragma once

#include <map>

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// The ingredients delivered to a production building and not yet used, one count per kind.
class CollectAggregator {
public:
    /// Adds each stack to the stored count of its kind.
    void Push(const ResourceStacks& stacks);
    /// Takes each stack from the stored count of its kind, never below 0; kinds never delivered are skipped.
    void Pop(const ResourceStacks& stacks);

    /// 0 for a kind never delivered.
    int GetResourceCount(EResourceType type) const;
    bool HasResource(EResourceType type, int count) const;
    /// Every stack is covered by what is stored of its kind.
    bool HasResources(const ResourceStacks& stacks) const;

private:
    std::map<EResourceType, ResourceStack> _collectResourceStacks;
};

}  // namespace Game
