/*
 * Parses four-part versions and compares them number by number, so that 1.10.0 ranks above 1.9.5,
 * which a plain text comparison would reverse.
 */
#include "config/version/version.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game {

Version::Version(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    size_t index = 0;
    for (int* field : {&Major, &Minor, &Hotfix, &Subminor}) {
        // Running out of parts counts as a failed parse, so "1.2.3" throws; a fifth part is not
        // looked at.
        const std::optional<int> number = index < parts.size() ? ParseInt(parts[index++]) : std::nullopt;
        if (!number) {
            throw std::invalid_argument(Format("Version: '{0}' is not four numbers", text));
        }
        *field = *number;
    }
}

std::string Version::Result() const {
    return Format("{0}.{1}.{2}.{3}", Major, Minor, Hotfix, Subminor);
}

int Version::Compare(std::string_view a, std::string_view b, int digits) {
    constexpr size_t FewestParts = 3;
    const std::vector<std::string> partsOfA = Split(a, '.');
    const std::vector<std::string> partsOfB = Split(b, '.');
    const size_t shared = std::min(partsOfA.size(), partsOfB.size());
    if (shared < FewestParts) {
        return 0;
    }
    // With 3 digits, "1.10.0" against "1.9.5" ties on 1 and returns 1 for 10 against 9. A larger
    // limit is cut to the shorter text's parts.
    for (int index = 0; index < std::min(digits, static_cast<int>(shared)); ++index) {
        const std::optional<int> first = ParseInt(partsOfA[index]);
        const std::optional<int> second = ParseInt(partsOfB[index]);
        if (first && second && first != second) {
            return first > second ? 1 : -1;
        }
    }
    return 0;
}

// Result gives four parts, so the three-part minimum is met here.
int Version::Compare(const Version& a, const Version& b, int digits) {
    return Compare(a.Result(), b.Result(), digits);
}

}  // namespace Game
