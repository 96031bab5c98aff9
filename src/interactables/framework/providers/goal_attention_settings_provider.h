#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where the mark that points a goal's object out stands.
class IGoalAttentionSettingsProvider {
public:
    virtual ~IGoalAttentionSettingsProvider() = default;

    virtual Engine::Vector3 GetGoalAttentionPosition() const = 0;
};

}  // namespace Game
