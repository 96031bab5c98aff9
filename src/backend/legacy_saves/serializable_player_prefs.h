#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Game {

/// A copy of the save's containers, as the platform's saved game "save.dat" holds it: names and their texts by
/// index.
struct SerializablePlayerPrefs {
    /// Such as "Profile".
    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    /// Reads the JSON form {"Keys": [...], "Values": [...]}, or else the binary form of older builds; an empty record
    /// for anything else.
    static SerializablePlayerPrefs FromBytes(std::string_view bytes);
    /// The text of the first container whose name contains "Profile"; empty without one.
    std::string FindProfile() const;

    void Describe(Fields& fields);
};

}  // namespace Game
