#pragma once

#include <string>
#include <string_view>

/// Text by code point. Bytes that are not valid UTF-8 read as U+FFFD, one each.
namespace Engine::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// Removes the first code point from a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

size_t Length(std::string_view text);
/// Counts in code points, and stops at the end of the text.
std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);

bool IsValid(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace Engine::Utf8
