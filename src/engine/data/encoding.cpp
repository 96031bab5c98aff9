/*
 * Converts bytes to and from hex, Base64 and escaped URL text. The hex and Base64 decoders give
 * nothing at all once they meet a bad character, whereas `UnescapeUrl` keeps what it cannot
 * decode. The URL functions build on the hex ones and borrow their plain characters from the
 * Base64 alphabet.
 */
#include "engine/data/encoding.h"

#include <charconv>

#include "engine/data/strings.h"

namespace Engine {

namespace {

// A digit's position is its six-bit value, and `EscapeUrl` takes the first 62 as letters and
// digits, so the order matters to both.
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The byte that the first two characters spell.
std::optional<char> LeadingHexByte(std::string_view text) {
    unsigned char byte = 0;
    // Parsing must reach the end of the second character: "4g" stops after one and is refused.
    const bool isByte =
        text.size() >= 2 && std::from_chars(text.data(), text.data() + 2, byte, 16).ptr == text.data() + 2;
    return isByte ? std::optional(static_cast<char>(byte)) : std::nullopt;
}

}  // namespace

std::string EncodeHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // As a signed char, a byte above 127 would give a negative index.
    for (const unsigned char byte : bytes) {
        text += {Digits[byte >> 4], Digits[byte & 15]};
    }
    return text;
}

std::optional<std::string> DecodeHex(std::string_view text) {
    std::string bytes;
    // Two characters are there to remove, because a shorter rest, as in text of odd length, has
    // already been refused.
    for (; !text.empty(); text.remove_prefix(2)) {
        const std::optional<char> byte = LeadingHexByte(text);
        if (!byte) {
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t index = 0; index < group.size(); ++index) {
            // The first byte goes to the top of 24 bits. Bytes missing from the last group stay
            // zero.
            bits |= static_cast<unsigned char>(group[index]) << (16 - 8 * index);
        }
        for (size_t index = 0; index < 4; ++index) {
            // A group of n bytes fills n + 1 digits. The single byte "M" is 77, whose top six bits
            // are 19 for "T" and the next six 16 for "Q", giving "TQ==".
            text += index <= group.size() ? Base64Digits[bits >> (18 - 6 * index) & 63] : '=';
        }
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Blanks are dropped first, so text broken into lines can be read and its length is counted
    // without them.
    const std::string padded = Join(SplitAny(text, Blanks), "");
    const std::string digits = TrimEnd(padded, "=");
    if (padded.size() % 4 != 0 || padded.size() - digits.size() > 2) {
        return std::nullopt;
    }
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const size_t value = Base64Digits.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the lowest eight bits, so older ones still in `bits` do not matter.
            // After "TQ" one byte is out and the four bits left over are dropped.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view LettersAndDigits = Base64Digits.substr(0, 62);
    std::string escaped;
    for (const char& character : text) {
        const std::string_view one(&character, 1);
        const bool isPlain = Contains(LettersAndDigits, one) || Contains("-._~", one);
        // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9", and a space becomes "%20".
        escaped += isPlain ? std::string(one) : '%' + ToUpper(EncodeHex(one));
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // A percent sign without two hex digits after it stays as it is, as in "100%". A decoded
        // byte is not looked at again, so "%2B" gives a plus and not a space.
        const std::optional<char> byte = text.front() == '%' ? LeadingHexByte(text.substr(1)) : std::nullopt;
        plain += byte.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

}  // namespace Engine
