#pragma once

#include <string>

#include "core/prelude.h"

namespace Game {

class IAnimationProvider;

/// Which clips a staircase plays when workers appear on it and when they disappear.
struct StaircaseAnimationTriggerSettings {
    IAnimationProvider* AnimationProvider = nullptr;
    std::string ShowAnimation;
    std::string HideAnimation;

    void Describe(Fields& fields);
};

}  // namespace Game
