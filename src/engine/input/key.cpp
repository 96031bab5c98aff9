/*
 * Converts keys to names and back through one table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

std::string_view NameOfKey(Key key) {
    // Must follow the order of `Key`, whose value is the index.
    static constexpr std::array<std::string_view, KeyCount> Names{
        "Escape", "Enter", "Space", "Tab",  "Backspace", "Delete",      "Left",
        "Right",  "Up",    "Down",  "Home", "End",       "LeftControl", "LeftShift"};
    return Names.at(static_cast<size_t>(key));
}

std::optional<Key> FindKey(std::string_view name) {
    // Takes `unsigned char` because `std::tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (int index = 0; index < KeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        // Lengths must match too, so "esc" does not find `Escape`.
        if (std::ranges::equal(NameOfKey(key), name, {}, lower, lower)) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
