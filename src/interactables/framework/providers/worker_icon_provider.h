#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Game {

/// Where a home draws the icons of its workers, one per place.
class IWorkerIconProvider {
public:
    virtual ~IWorkerIconProvider() = default;

    virtual std::vector<Engine::Vector3> GetPositionWorkerIcons() const = 0;
    /// The home's own position for a number that it has no icon for.
    virtual Engine::Vector3 GetPositionWorkerIcon(int number) const = 0;
    /// The home is mirrored, and its icons with it.
    virtual bool IsReverseIcon() const = 0;
};

}  // namespace Game
