// Feeds arbitrary bytes to the decoder of downloaded pictures. Run it for longer with:
// build/debug/picture_fuzzer CORPUS_FOLDER build/debug/baked/engine_tests/content/pictures

#include <cstdint>
#include <cstdlib>

#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(bytes);
    if (!bitmap) {
        return 0;
    }
    const bool isInBounds = bitmap->Width > 0 && bitmap->Height > 0 && bitmap->Width <= Engine::Bitmap::MaxSide &&
                            bitmap->Height <= Engine::Bitmap::MaxSide &&
                            bitmap->Pixels.size() == static_cast<size_t>(bitmap->Width) * bitmap->Height;
    // What decodes as a bitmap decodes as a sprite of the same size.
    const Engine::Asset<Engine::Sprite> sprite = Engine::Sprite::Decode(bytes);
    if (!isInBounds || !sprite || sprite->Atlas->GetWidth() != bitmap->Width) {
        std::abort();
    }
    return 0;
}
