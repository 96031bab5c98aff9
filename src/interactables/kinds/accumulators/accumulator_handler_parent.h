#pragma once

#include <string_view>

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class BaseState;
class IAccumulatorProvider;

/// The accumulator state that a progress handler stands under, and what it shows progress towards.
struct AccumulatorHandlerParent {
    BaseState* State = nullptr;
    IAccumulatorProvider* Provider = nullptr;
    /// A copy of the state's whole cost, as it was when the handler was built.
    ResourceStacks TargetResources;

    /// The nearest state above the handler, which must be an accumulator; a handler placed elsewhere is a fault of
    /// the level data, and the object cannot be built. `kind` names the handler in the message.
    static AccumulatorHandlerParent Find(const Component& handler, std::string_view kind);
};

/// The count of the first stack of that kind, 0 without one.
int CountOf(const ResourceStacks& stacks, EResourceType type);

}  // namespace Game
