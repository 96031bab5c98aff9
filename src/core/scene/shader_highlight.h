#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Engine {
struct Vector4;
}

namespace Game {

/// Where the sprite lies in its texture, in fractions of the texture's size: left, bottom, width and height, as the
/// sprite shaders' "_SpriteBounds" wants it.
Engine::Vector4 SpriteBounds(const Sprite& sprite);

/// A band of light that sweeps once across the sprites or the images under an object, as over a reward that was just
/// won. The sweeps run as routines of the host and stop with it.
class Extensions {
public:
    /// Over the sprites, for a second; `multiplier` scales the band's strength and travel.
    static RoutineHandle AnimateShaderHighlight(Component& host, float multiplier);
    /// Readies the images' materials, with the band hidden.
    static void UIShaderHighlightInitialize(Component& host);
    /// Over the images, for about 1.7 s; the band is hidden again at the end.
    static RoutineHandle AnimateUIShaderHighlight(Component& host);
};

}  // namespace Game
