#pragma once

#include "level/vocabulary/resource_type.h"

namespace Game {

class ITaskTarget;

/// The level is stuck: nothing left to do can make the kind that the object waits for.
struct DeadlockSignal {
    EResourceType ResourceType = EResourceType::Food;
    int Level = 0;
    ITaskTarget* DeadlockTarget = nullptr;
};

}  // namespace Game
