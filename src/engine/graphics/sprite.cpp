/*
 * Makes sprites in two ways: LoadSprite reads a baked header that places the sprite in an atlas,
 * while FromBitmap gives a bitmap a texture of its own.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/asset_type.h"
#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"

namespace Engine {
namespace {

std::shared_ptr<Sprite> LoadSprite(const AssetData& data) {
    const auto baked = ReadBakedHeader<BakedSprite>(data.Bytes);
    // What follows the header in the bytes names the atlas, so the header's size must match what
    // was baked.
    const Asset<Texture> atlas(data.Bytes.substr(sizeof(baked)));
    return std::make_shared<Sprite>(baked.Size, baked.Pivot, baked.Border, atlas, baked.Content, baked.Uv);
}

const AssetType<Sprite> spriteType(&LoadSprite);

}  // namespace

Asset<Sprite> Sprite::FromBitmap(const Bitmap& bitmap) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->Size = Vector2(bitmap.Width, bitmap.Height);
    sprite->Atlas = Asset<Texture>(std::make_shared<Texture>(bitmap));
    return Asset<Sprite>(sprite);
}

Asset<Sprite> Sprite::Decode(std::string_view bytes) {
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    // Bytes that don't decode give a null asset, which callers must check for.
    return bitmap ? FromBitmap(*bitmap) : nullptr;
}

}  // namespace Engine
