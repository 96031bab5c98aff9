#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where the bars over a level object stand.
class IProgressBarSettingsProvider {
public:
    virtual ~IProgressBarSettingsProvider() = default;

    virtual Engine::Vector3 GetProgressBarPosition() const = 0;
    virtual Engine::Vector3 GetRoundProgressBarPosition() const = 0;
};

}  // namespace Game
