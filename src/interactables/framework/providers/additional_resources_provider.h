#pragma once

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// The discount a super worker gives on a level object's cost, and the start pack's addition to what it gives.
class IAdditionalResourcesProvider {
public:
    virtual ~IAdditionalResourcesProvider() = default;

    virtual bool IsDiscountResources() const = 0;
    virtual const ResourceStacks& GetDiscountResources() const = 0;
    virtual bool IsAdditionalResources() const = 0;
    virtual const ResourceStacks& GetAdditionalResources() const = 0;
};

}  // namespace Game
