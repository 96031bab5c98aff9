#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Digests of bytes, in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
/// The keyed digest that proves who made a text: only a holder of the key can make it, or check it.
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// These two are for protocols that ask for them. They protect nothing.
std::string Sha1(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace Engine
