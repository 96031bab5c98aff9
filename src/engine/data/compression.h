#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class CompressionFormat { Zlib, Gzip };

std::string Compress(std::string_view bytes, CompressionFormat format = CompressionFormat::Zlib);
/// Reads either format. Gives nothing for damaged data, or data that would grow beyond `maxSize`.
std::optional<std::string> Decompress(std::string_view bytes, size_t maxSize = 64 << 20);
/// Whether the bytes begin with the gzip signature.
bool IsGzip(std::string_view bytes);

}  // namespace Engine
