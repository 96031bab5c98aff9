#pragma once

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// What a level object does when the level is won: what it still gives, and how it runs on to its end.
class IWinProvider {
public:
    virtual ~IWinProvider() = default;

    virtual ResourceStacks GetGiveResources() const = 0;
    virtual void ToEndState() = 0;
};

}  // namespace Game
