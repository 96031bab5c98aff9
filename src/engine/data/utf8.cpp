/*
 * Decodes and encodes UTF-8 one code point at a time. TakeFirst and Append hold all the rules of
 * the encoding, and the other functions that count, cut or check text are built on them.
 */
#include "engine/data/utf8.h"

#include <bit>

namespace Engine::Utf8 {

namespace {

bool IsScalarValue(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

size_t EncodedLength(char32_t codePoint) {
    // Each comparison that holds adds one byte, so U+00E9 takes 2 and U+20AC takes 3.
    return 1 + (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
}

std::string_view AfterCodePoints(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count) {
        TakeFirst(text);
    }
    return text;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // The ones at the top of the lead byte give the length of the sequence. A stray continuation
    // byte has a single one and is refused below.
    const size_t length = std::countl_one(lead);
    if (length < 2 || length - 1 > text.size()) {
        return Replacement;
    }
    // Keeps the payload bits of the lead. For the bytes C3 A9 that is 3, and the next byte's 0x29
    // makes it 0xE9.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return Replacement;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // The length check refuses overlong forms such as C0 80, and also leads with five or more
    // ones, since no code point needs more than 4 bytes.
    if (!IsScalarValue(codePoint) || EncodedLength(codePoint) != length) {
        return Replacement;
    }
    // The other bytes are removed only now, so a failed sequence costs one byte and reading
    // resumes right after its lead.
    text.remove_prefix(length - 1);
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) {
        codePoint = Replacement;
    }
    const size_t length = EncodedLength(codePoint);
    // The cast below keeps the low byte: 0xC0 for length 2, 0xE0 for 3 and 0xF0 for 4.
    const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lead | codePoint >> 6 * (length - 1));
    for (size_t left = length - 1; left > 0; --left) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * (left - 1) & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeFirst(text);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) {
        TakeFirst(text);
    }
    return length;
}

std::string Substring(std::string_view text, size_t start, size_t count) {
    const std::string_view rest = AfterCodePoints(text, start);
    return std::string(rest.substr(0, rest.size() - AfterCodePoints(rest, count).size()));
}

bool IsValid(std::string_view text) {
    // A bad byte comes back as the three bytes of U+FFFD, so the texts differ, while a U+FFFD that
    // was really there survives.
    return Encode(Decode(text)) == text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace Engine::Utf8
