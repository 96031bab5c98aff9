#pragma once

#include "level/vocabulary/level_enums.h"

namespace Game {

/// The side of a level object on which its tutorial hint stands.
class IHintTutorialProvider {
public:
    virtual ~IHintTutorialProvider() = default;

    virtual EHintPositionType GetHintTutorialPosition() const = 0;
};

}  // namespace Game
