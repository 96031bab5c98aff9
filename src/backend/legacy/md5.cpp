/*
 * Computes an MD5 digest of a text after reducing it to ASCII.
 */
#include "backend/legacy/md5.h"

#include "engine/data/hash.h"
#include "engine/data/strings.h"
#include "engine/data/utf8.h"

namespace Game {

std::string MD5::ComputeMD5(std::string_view text) {
    std::string ascii;
    for (const char32_t codePoint : Engine::Utf8::Decode(text)) {
        // Works per code point, not per byte: "é" is two bytes in UTF-8 but adds one "?".
        ascii += codePoint < 0x80 ? static_cast<char>(codePoint) : '?';
    }
    return Engine::ToUpper(Engine::Md5(ascii));
}

}  // namespace Game
