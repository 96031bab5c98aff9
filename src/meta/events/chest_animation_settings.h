#pragma once

#include <string>

#include "engine/animation/figure.h"
#include "engine/assets/asset.h"
#include "engine/graphics/material.h"

namespace Game {

/// How an event's reward chest looks in the windows: its figure, the material it is drawn with, and its resting clip.
struct ChestAnimationSettings {
    Engine::Asset<Engine::Figure> Animation;
    Engine::Material Material;
    std::string IdleAnimationName = "idle";
};

}  // namespace Game
