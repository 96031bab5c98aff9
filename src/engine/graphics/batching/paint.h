#pragma once

#include "engine/math/color.h"

namespace Engine {

class Material;

/// A material, split into what can be written into vertices and what needs a draw call of its own.
struct Paint {
    static constexpr int NoEffect = -1;

    Color Tint;
    /// Laid over the picture, as thickly as its alpha says: a flash or a haze.
    Color Veil = Color::Clear();
    /// Sideways shift for each unit of height.
    float Lean = 0;
    bool IsAdditive = false;
    /// The batcher's number for the material, when it needs a program of its own.
    int Effect = NoEffect;

    static Paint From(const Material& material, Color tint);
    static bool NeedsOwnProgram(const Material& material);
};

}  // namespace Engine
