#pragma once

#include "core/prelude.h"

namespace Game {

/// A version as four numbers.
struct Version {
    /// Throws unless the text begins with four whole numbers parted by dots.
    explicit Version(std::string_view text);

    std::string Result() const;

    /// Below 0 when `a` is older in its first `digits` parts, above 0 when it is newer. Parts that are not numbers are
    /// skipped, and texts of fewer than three parts equal everything.
    static int Compare(std::string_view a, std::string_view b, int digits);
    static int Compare(const Version& a, const Version& b, int digits);

    int Major = 0;
    int Minor = 0;
    int Hotfix = 0;
    int Subminor = 0;
};

}  // namespace Game
