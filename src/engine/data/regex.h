#pragma once

#include <memory>
#include <string_view>

namespace Engine {

/// A regular expression over code points, compiled once.
class Regex {
public:
    /// Throws `std::invalid_argument` for a bad pattern.
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text. A search that takes unreasonably long counts as no match.
    bool IsMatch(std::string_view text) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace Engine
