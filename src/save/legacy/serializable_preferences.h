#pragma once

#include "core/prelude.h"

namespace Game {

/// Entries of the preferences store, paired by index, as they are exported to a platform's saved games.
struct SerializablePreferences {
    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    /// Reads the JSON form, or else the binary one of older versions. Unreadable bytes give an empty record; no bytes,
    /// or a binary record of another class, give none.
    static std::optional<SerializablePreferences> FromBytes(std::string_view bytes);
    std::string AsBytes() const;

    void AddValue(std::string key, std::string value);
    void Describe(Fields& fields);
};

}  // namespace Game
