#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/bitmap.h"

namespace Torvane {

/// Pictures of downloaded ads as sprites for the ad window, and back.
struct SpriteUtils {
    /// A sprite over the whole picture with its pivot at the lower left corner.
    static Engine::Asset<Engine::Sprite> CreateSpriteFromTexture(const Engine::Bitmap& bitmap);
    /// Sets the pivot of a decoded sprite to its lower left corner.
    static Engine::Asset<Engine::Sprite> CreateSpriteFromTexture(Engine::Asset<Engine::Sprite> texture);
    /// The picture that a sprite shows; nothing for a sprite without its own picture.
    static std::optional<Engine::Bitmap> ReadBitmap(const Engine::Sprite& sprite);
};

}  // namespace Torvane
