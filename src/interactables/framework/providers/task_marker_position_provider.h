#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where a level object's task marker and its cancel button stand.
class ITaskMarkerPositionProvider {
public:
    virtual ~ITaskMarkerPositionProvider() = default;

    virtual Engine::Vector3 GetTaskMarkerPosition() const = 0;
    virtual Engine::Vector3 GetCancelButtonPosition() const = 0;
};

}  // namespace Game
