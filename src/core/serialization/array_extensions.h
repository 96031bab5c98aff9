#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Game {

struct ArrayExtensions {
    /// Whether the text holds any of the needles, compared byte for byte; false for no needles.
    static bool ContainsAny(std::string_view haystack, std::span<const std::string> needles);
};

}  // namespace Game
