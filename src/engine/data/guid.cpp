/*
 * Packs an identifier into two 64-bit halves, the first text digits in the top bits of `_high`.
 */
#include "engine/data/guid.h"

#include "engine/data/encoding.h"
#include "engine/data/strings.h"

namespace Engine {

Guid Guid::FromRandomBits(uint64_t high, uint64_t low) {
    Guid guid;
    guid._high = (high & ~uint64_t{0xF000}) | 0x4000;
    // The top two bits become 10, so the fourth group begins with 8, 9, a or b.
    guid._low = (low << 2 >> 2) | uint64_t{1} << 63;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const std::optional<std::string> bytes = DecodeHex(Replace(Trim(text, " {}"), "-", ""));
    if (!bytes || bytes->size() != sizeof(Guid)) {
        return std::nullopt;
    }
    Guid guid;
    for (const unsigned char byte : *bytes) {
        // Shifts all 128 bits left by one byte, carrying `_low`'s top byte over.
        guid._high = guid._high << 8 | guid._low >> 56;
        guid._low = guid._low << 8 | byte;
    }
    return guid;
}

std::string Guid::ToString(std::string_view style) const {
    std::string text = Format("{0:x16}{1:x16}", _high, _low);
    if (style != "N") {
        // Goes from the right, so earlier places stay valid.
        for (const size_t place : {20, 16, 12, 8}) {
            text.insert(place, "-");
        }
    }
    return text;
}

}  // namespace Engine
