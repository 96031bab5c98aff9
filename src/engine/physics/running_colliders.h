#pragma once

#include <vector>

#include "engine/runtime/runtime.h"

namespace Engine {

class Collider;

/// What `Physics` searches. A level has about a hundred, asked about only at a touch, so a list is enough.
struct RunningColliders final : Subsystem {
    std::vector<Collider*> All;
};

}  // namespace Engine
