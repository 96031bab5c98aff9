/*
 * Splits, trims, pads, replaces and compares UTF-8 text. Splitting, trimming and searching work on
 * bytes, while padding, case mapping and the blank test go through Utf8 and see code points. The
 * Split functions share one loop, and Replace is built from Split and Join. Case tables and
 * character classes come from ICU.
 */
#include "engine/data/strings.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "engine/data/utf8.h"

namespace Engine {

namespace {

// `find` gets the text that is left and returns where the next separator starts, or npos. With
// KeepEmpty, "a,,b" split at "," gives "a", "" and "b", and an empty text gives one empty part;
// with SkipEmpty an empty text gives no parts.
template <class FindSeparator>
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, SplitMode mode, FindSeparator find) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 without moving the text on, and the loop would
        // never end, so the whole text becomes one part.
        const size_t end = separatorSize == 0 ? std::string_view::npos : find(text);
        if (const std::string_view part = text.substr(0, end); !part.empty() || mode == SplitMode::KeepEmpty) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separatorSize);
    }
}

std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    while (!text.empty()) {
        // One code point maps to exactly one, so "ß" stays "ß" in upper case. A byte that is not
        // valid UTF-8 comes out as U+FFFD.
        Utf8::Append(mapped, map(static_cast<UChar32>(Utf8::TakeFirst(text))));
    }
    return mapped;
}

std::string PaddingFor(std::string_view text, size_t width, char padding) {
    // Both numbers are unsigned: without the min, a text longer than the width would wrap around
    // to a huge count.
    return std::string(width - std::min(width, Utf8::Length(text)), padding);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitMode mode) {
    return SplitWhere(text, separator.size(), mode, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitMode mode) {
    return Split(text, std::string_view(&separator, 1), mode);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitMode mode) {
    return SplitWhere(text, 1, mode, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // If nothing but these characters is found, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    // This follows Unicode, so a no-break space counts as blank here, though Trim's default
    // characters do not include it.
    return std::ranges::all_of(Utf8::Decode(text), IsWhiteSpace);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` changes nothing, because Split then returns the text whole.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, size_t width, char padding) {
    return PaddingFor(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, size_t width, char padding) {
    return std::string(text) + PaddingFor(text, width, padding);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
    // Field names and keys are mostly plain ASCII, and a record's reading asks this of every member it lacks: the
    // letters of ASCII change case alike in every table, so only the rest needs the full one.
    constexpr unsigned char FirstNonAscii = 0x80;
    const auto isAscii = [](char letter) { return static_cast<unsigned char>(letter) < FirstNonAscii; };
    const auto toUpper = [](char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; };
    // Only whole one-byte characters are removed before this stops, so the loop below starts at a
    // code point boundary in both texts.
    while (!first.empty() && !second.empty() && isAscii(first.front()) && isAscii(second.front())) {
        if (toUpper(first.front()) != toUpper(second.front())) {
            return false;
        }
        first.remove_prefix(1);
        second.remove_prefix(1);
    }
    while (!first.empty() && !second.empty()) {
        if (u_toupper(static_cast<UChar32>(Utf8::TakeFirst(first))) !=
            u_toupper(static_cast<UChar32>(Utf8::TakeFirst(second)))) {
            return false;
        }
    }
    return first.empty() && second.empty();
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint));
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

}  // namespace Engine
