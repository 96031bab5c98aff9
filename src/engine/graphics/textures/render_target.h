#pragma once

#include <algorithm>

#include "engine/base/owner.h"
#include "engine/math/affine.h"

namespace Engine {

/// A picture that a camera draws instead of the screen, for a material to read. It starts every frame transparent.
///
///     const auto mask = std::make_shared<RenderTarget>(Screen::Width() / 4, Screen::Height() / 4);
///     lightCamera->Target = mask;
///     cover->Material.SetTexture("_MaskTex", mask);
class RenderTarget : public Owner {
public:
    RenderTarget(int width, int height) : Width(std::max(width, 1)), Height(std::max(height, 1)) {}

    const int Width;
    const int Height;
    /// Which part of the world it shows. Its camera keeps this up to date.
    Affine WorldToViewport;
};

}  // namespace Engine
