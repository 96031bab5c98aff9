#pragma once

#include <map>

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// The level's stock of resources. A kind that was never added or taken counts 0. The stock has no floor: a take that
/// is larger than the stock leaves a negative count. Listings give the kinds in the order in which they first entered.
/// Every change fires `ResourceChangedSignal` on the level scene's bus.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    // Reading.
    virtual int GetResourceCount(EResourceType type) const = 0;
    virtual bool HasResource(EResourceType type, int count) const = 0;
    /// Every stack is covered; true for none.
    virtual bool HasResources(const ResourceStacks& stacks) const = 0;
    /// Every kind has at least one.
    virtual bool HasResources(const std::vector<EResourceType>& types) const = 0;
    /// Some kind of the stacks has at least one, whatever their counts.
    virtual bool HasNonzeroResources(const ResourceStacks& stacks) const = 0;
    /// The shortfall of each stack that the stock does not cover; nothing for a covered stack.
    virtual ResourceStacks GetNotEnoughResources(const ResourceStacks& stacks) const = 0;
    /// The same shortfall, as the goals ask it.
    virtual ResourceStacks GetNecessaryResourceStackToComplete(const ResourceStacks& stacks) const = 0;
    /// The stock of each stack's kind, one stack for each given.
    virtual ResourceStacks GetResources(const ResourceStacks& stacks) const = 0;
    /// The whole stock.
    virtual ResourceStacks GetStack() const = 0;
    /// The stock without the meta resources.
    virtual ResourceStacks GetAllNoMetaResources() const = 0;
    /// All that was ever added, and all that was ever taken, by kind.
    virtual ResourceStacks GetCollected() const = 0;
    virtual ResourceStacks GetSpended() const = 0;

    // Changing.
    virtual void Push(const ResourceStacks& stacks) = 0;
    virtual void Pop(const ResourceStacks& stacks) = 0;
    /// Takes only when every stack is covered; otherwise changes nothing and answers false.
    virtual bool TryPop(const ResourceStacks& stacks) = 0;
    /// Empties the stock of everything but the meta resources; the win takes what is left this way.
    virtual void PopAllNoMetaResources() = 0;
};

}  // namespace Game
