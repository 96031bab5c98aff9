#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Game {

/// The halves that generated names are made of, in one language.
struct RandomNames {
    /// "en" or "ru".
    std::string Id;
    std::vector<std::string> FirstName;
    std::vector<std::string> SecondName;

    void Describe(Fields& fields);
};

}  // namespace Game
