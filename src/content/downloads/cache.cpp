/*
 * Turns an entity tag into a file name and names the fields of the saved record. GetIOETag first
 * rewrites the weak prefix, then escapes what is left character by character.
 */
#include "content/downloads/cache.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"

namespace Game {

namespace {

constexpr std::string_view WeakPrefix = "W/";

bool IsUnsafeInFileName(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < 0x20 || code == 0x7F || character == '/' || character == '\\' || character == '%';
}

// The searched text must not be empty, or the loop would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t start = 0;;) {
        const size_t found = text.find(from, start);
        result += text.substr(start, found - start);
        if (found == std::string_view::npos) {
            return result;
        }
        result += to;
        start = found + from.size();
    }
}

}  // namespace

std::string Cache::GetIOETag(std::string_view etag) {
    const std::string named = etag.starts_with(WeakPrefix) ? ReplaceAll(etag, WeakPrefix, "W+") : std::string(etag);
    std::string result;
    for (const char character : named) {
        // The percent sign is escaped too, so an escape cannot be confused with the tag's own
        // text: "a/b" gives "a%2Fb", while "a%2Fb" gives "a%252Fb".
        if (IsUnsafeInFileName(character)) {
            result += Format("%{0:X2}", static_cast<int>(static_cast<unsigned char>(character)));
        } else {
            result += character;
        }
    }
    return result;
}

void Cache::Describe(Fields& fields) {
    fields("Url", Url);
    fields("ETag", ETag);
}

}  // namespace Game
