#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {
struct Bitmap;
}

namespace Game {

struct SaleCustomArt;

/// The device's copies of the custom sale pictures, each a PNG file named by its art id in a folder of the data folder
/// that holds nothing else. A saved path is trusted only when it is exactly where this cache puts that id.
class SaleArtCache {
public:
    /// Throws `std::invalid_argument` for an id that is not a plain file name.
    static std::filesystem::path GetPath(std::string_view id);
    /// Throws when the bytes are not a PNG or JPEG picture.
    static Engine::Bitmap Decode(std::string_view id, std::string_view bytes);
    /// Writes the picture as PNG and answers where. Throws when it cannot.
    static std::filesystem::path Write(std::string_view id, const Engine::Bitmap& picture);
    /// The picture at the record's saved path. Throws when the path is not the cache's own for the id, or the file
    /// cannot be read or decoded.
    static Engine::Bitmap Read(const SaleCustomArt& art);
};

}  // namespace Game
