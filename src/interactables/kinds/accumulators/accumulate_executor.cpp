/*
 * Keeps two running lists of what a cost still lacks, one lowered by arrivals and one by
 * deliveries that set out. SetResources fills both from the same cost and has to come first, since
 * the other public calls, Describe aside, throw until it has run. Both lists shrink through the
 * same subtraction, and readers get filtered copies in which covered kinds no longer appear.
 */
#include "interactables/kinds/accumulators/accumulate_executor.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

namespace {

ResourceStacks Positive(const ResourceStacks& stacks) {
    ResourceStacks positive;
    std::ranges::copy_if(stacks, std::back_inserter(positive),
                         [](const ResourceStack& stack) { return stack.ResourceCount > 0; });
    return positive;
}

}  // namespace

void AccumulateExecutor::Describe(Fields& fields) {
    fields("ExistsResources", ExistsResources);
}

void AccumulateExecutor::SetResources(const ResourceStacks& cost) {
    // The flag goes up before the two Try calls below, which would throw without it.
    _isInitialize = true;
    _needResources = cost;
    _needWithoutPreAccummulateResources = cost;
    // What lies there counts as arrived and as sent: a cost of 5 with 2 in place starts at 3 in
    // both lists.
    TryAccummulate(ExistsResources);
    TryPreAccummulate(ExistsResources);
}

bool AccumulateExecutor::TryAccummulate(const ResourceStacks& delivered) {
    RequireInitialized();
    return Subtract(_needResources, delivered);
}

bool AccumulateExecutor::TryPreAccummulate(const ResourceStacks& delivered) {
    RequireInitialized();
    return Subtract(_needWithoutPreAccummulateResources, delivered);
}

// Surplus is lost, so 2 needed less 3 delivered leaves 0, and delivered kinds that are not needed
// are ignored. An empty list of needs counts as covered and gives true.
bool AccumulateExecutor::Subtract(ResourceStacks& needs, const ResourceStacks& delivered) {
    for (ResourceStack& need : needs) {
        for (const ResourceStack& stack : delivered) {
            if (stack.ResourceType == need.ResourceType) {
                need.ResourceCount = std::max(0, need.ResourceCount - stack.ResourceCount);
            }
        }
    }
    return std::ranges::all_of(needs, [](const ResourceStack& need) { return need.ResourceCount == 0; });
}

ResourceStacks AccumulateExecutor::GetNeedResources() const {
    RequireInitialized();
    return Positive(_needResources);
}

ResourceStacks AccumulateExecutor::GetNeedWithoutPreAccummulateResources() const {
    RequireInitialized();
    return Positive(_needWithoutPreAccummulateResources);
}

bool AccumulateExecutor::IsNeedResources() const {
    RequireInitialized();
    return std::ranges::any_of(_needResources, [](const ResourceStack& need) { return need.ResourceCount > 0; });
}

void AccumulateExecutor::RequireInitialized() const {
    if (!_isInitialize) {
        throw AccumulateExecutorInitializeException();
    }
}

}  // namespace Game
