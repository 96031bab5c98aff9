#pragma once

#include <string>

#include "core/prelude.h"

namespace Game {

/// The designer's rule for names: the characters that a name may hold, as a mask of ranges. The last '-' in it is a
/// character of its own.
struct ProfileBalanceSettings {
    std::string AllowedCharactersMask = "[0-9a-zA-Z-_.]";

    void Describe(Fields& fields);
};

}  // namespace Game
