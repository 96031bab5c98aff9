/*
 * Turns decoded pictures into sprites with a corner pivot and reads a sprite's texture back into a
 * bitmap. The bitmap overload goes through the sprite overload, so the pivot is set in one place.
 */
#include "ads/network/cache/sprite_utils.h"

#include <cstring>
#include <memory>

#include "engine/graphics/textures/texture.h"

namespace Torvane {

Engine::Asset<Engine::Sprite> SpriteUtils::CreateSpriteFromTexture(const Engine::Bitmap& bitmap) {
    return CreateSpriteFromTexture(Engine::Sprite::FromBitmap(bitmap));
}

Engine::Asset<Engine::Sprite> SpriteUtils::CreateSpriteFromTexture(Engine::Asset<Engine::Sprite> texture) {
    if (!texture) {
        return nullptr;
    }
    // A copy, as other loads of the same picture may share the decoded sprite.
    auto sprite = std::make_shared<Engine::Sprite>(*texture);
    sprite->Pivot = {0, 0};
    return Engine::Asset<Engine::Sprite>(std::shared_ptr<const Engine::Sprite>(std::move(sprite)));
}

std::optional<Engine::Bitmap> SpriteUtils::ReadBitmap(const Engine::Sprite& sprite) {
    const Engine::Texture* texture = sprite.Atlas.Get();
    // The copy below counts four bytes per texel, so a texture in another format gives nothing.
    if (!texture || texture->GetFormat() != Engine::TextureFormat::Rgba) {
        return std::nullopt;
    }
    Engine::Bitmap bitmap(texture->GetWidth(), texture->GetHeight());
    texture->ReadRows([&bitmap](int firstRow, int rowCount, const std::uint8_t* texels) {
        // The offset counts pixels and the copy counts bytes: at width 100, first row 8 and four
        // rows, 1600 bytes go to pixel 800.
        const size_t offset = static_cast<size_t>(firstRow) * bitmap.Width;
        std::memcpy(bitmap.Pixels.data() + offset, texels, static_cast<size_t>(rowCount) * bitmap.Width * 4);
    });
    return bitmap;
}

}  // namespace Torvane
