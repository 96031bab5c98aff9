#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Digests of bytes, in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
/// These two are for protocols that ask for them. They protect nothing.
std::string Sha1(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace Engine
