#pragma once

#include "level/vocabulary/level_enums.h"

namespace Game {

/// Which screen of a tall map a level object stands on.
class ISubLevelProvider {
public:
    virtual ~ISubLevelProvider() = default;

    virtual ESubLevelType GetSubLevelType() const = 0;
    /// Where it stood when the level began.
    virtual ESubLevelType GetInitSubLevelType() const = 0;
    /// Works out the sub-level again from where it stands now.
    virtual void RecalculateSubLevel() = 0;
};

}  // namespace Game
