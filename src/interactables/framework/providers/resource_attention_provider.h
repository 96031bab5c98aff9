#pragma once

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// What a level object could give over all its states, for the marks that point out where a missing resource comes
/// from.
class IResourceAttentionProvider {
public:
    virtual ~IResourceAttentionProvider() = default;

    virtual ResourceStacks GetProvidedResourcesForAttention() const = 0;
};

}  // namespace Game
