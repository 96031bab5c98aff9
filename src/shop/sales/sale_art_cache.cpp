/*
 * Keeps sale pictures as files in a cache folder under the data directory, named by art id.
 * `Write` and `Read` both take their location from `GetPath`, and failures are thrown as
 * exceptions for the caller to handle.
 */
#include "shop/sales/sale_art_cache.h"

#include <stdexcept>

#include "engine/data/files.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/runtime/runtime.h"
#include "shop/sales/sale_custom_art.h"

namespace Game {

std::filesystem::path SaleArtCache::GetPath(std::string_view id) {
    // Must precede the join: `/` with an absolute right-hand path discards the folder on the left.
    if (!SaleCustomArt::IsPlainFileName(id)) {
        throw std::invalid_argument("The art id '" + std::string(id) + "' is not a plain file name");
    }
    return Engine::Runtime::Options().DataDirectory / SaleCustomArt::CacheFolder / std::filesystem::path(id);
}

Engine::Bitmap SaleArtCache::Decode(std::string_view id, std::string_view bytes) {
    std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(bytes);
    if (!bitmap) {
        throw std::invalid_argument("The picture of '" + std::string(id) + "' is neither PNG nor JPEG");
    }
    // `*bitmap` is an lvalue, so without the move the picture would be copied.
    return std::move(*bitmap);
}

std::filesystem::path SaleArtCache::Write(std::string_view id, const Engine::Bitmap& picture) {
    const std::filesystem::path path = GetPath(id);
    std::filesystem::create_directories(path.parent_path());
    // Saved as PNG even when the source was a JPEG.
    picture.SavePng(path);
    return path;
}

Engine::Bitmap SaleArtCache::Read(const SaleCustomArt& art) {
    const std::filesystem::path path = GetPath(art.CustomArtId);
    // `CustomArtBase64` is taken as a path here. One saved under a different data directory no
    // longer matches and throws before the file is opened.
    if (std::filesystem::path(art.CustomArtBase64) != path) {
        throw std::invalid_argument("The saved path '" + art.CustomArtBase64 + "' is not the cache's own for '" +
                                    art.CustomArtId + "'");
    }
    const std::optional<std::string> bytes = Engine::TryReadFile(path);
    if (!bytes) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    return Decode(art.CustomArtId, *bytes);
}

}  // namespace Game
