#pragma once

#include <string>

#include "engine/animation/figure.h"
#include "engine/assets/asset.h"
#include "engine/graphics/material.h"

namespace Engine {
class Fields;
class FigureGraphic;
}  // namespace Engine

namespace Game {

/// How an event's reward chest and its icon look in the windows: their figures, the chest's finish, the materials they
/// are drawn with, and the clips of each moment of the chest.
struct ChestAnimationSettings {
    Engine::Asset<Engine::Figure> Animation;
    /// A skin of `Animation`; empty for its own pictures.
    std::string Skin;
    Engine::Material Material;
    std::string IdleAnimationName = "idle";
    std::string PreOpenIdleAnimationName;
    std::string OpeningAnimationName;
    std::string OpenAnimationName;
    std::string InfoAnimationName;
    Engine::Asset<Engine::Figure> IconAnimation;
    Engine::Material IconMaterial;
    std::string IconAnimationName;

    void Describe(Engine::Fields& fields);
    /// Gives the graphic the chest's figure in its finish and material, from the figure's first pose.
    void Dress(Engine::FigureGraphic& graphic) const;
};

}  // namespace Game
