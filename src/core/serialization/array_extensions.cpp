/*
 * Searches a text for several needles and stops at the first one found; an empty needle matches
 * every text.
 */
#include "core/serialization/array_extensions.h"

#include <algorithm>

namespace Game {

bool ArrayExtensions::ContainsAny(std::string_view haystack, std::span<const std::string> needles) {
    return std::ranges::any_of(
        needles, [haystack](const std::string& needle) { return haystack.find(needle) != std::string_view::npos; });
}

}  // namespace Game
