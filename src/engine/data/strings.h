#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/format.h"

namespace Engine {

constexpr std::string_view Blanks = " \t\r\n\f\v";

enum class SplitMode { KeepEmpty, SkipEmpty };

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitMode mode = SplitMode::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator, SplitMode mode = SplitMode::KeepEmpty);
/// Splits at each of the given characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitMode mode = SplitMode::KeepEmpty);

/// Joins anything that `Format` can show: `Join(levels, ", ")`.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) {
        text.append(gap).append(ToString(item));
        gap = separator;
    }
    return text;
}

std::string Trim(std::string_view text, std::string_view characters = Blanks);
std::string TrimStart(std::string_view text, std::string_view characters = Blanks);
std::string TrimEnd(std::string_view text, std::string_view characters = Blanks);
/// Whether it is empty or only white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These count code points.
std::string PadLeft(std::string_view text, size_t width, char padding = ' ');
std::string PadRight(std::string_view text, size_t width, char padding = ' ');

/// These know every alphabet, and are the same in every culture.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);

}  // namespace Engine
