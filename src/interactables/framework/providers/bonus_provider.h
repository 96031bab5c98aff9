#pragma once

#include "level/vocabulary/resource_stack.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// A level object that a bonus used during play changes, such as the super worker's discount on its cost.
class IBonusProvider {
public:
    virtual ~IBonusProvider() = default;

    virtual void AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) = 0;
    virtual void RemoveBonus(BonusType bonusType) = 0;
};

}  // namespace Game
