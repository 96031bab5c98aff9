#pragma once

#include <string_view>

namespace Game {

class WildcardMatch {
public:
    /// Whether the filter matches the whole value: "*" stands for any run of characters within one line, also none;
    /// every other character for itself, case and all.
    static bool Match(std::string_view value, std::string_view filter);
};

}  // namespace Game
