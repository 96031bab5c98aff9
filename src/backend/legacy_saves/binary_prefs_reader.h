#pragma once

#include <optional>
#include <string_view>

#include "backend/legacy_saves/serializable_player_prefs.h"

namespace Game {

/// Reads the record of the saved game as older builds wrote it, in the binary format of their runtime's serializer.
/// It takes only a class whose name ends in "SerializablePlayerPrefs" with the two arrays of texts "Keys" and
/// "Values", and makes nothing else of what the bytes describe.
class BinaryPrefsReader {
public:
    /// Nothing when the bytes hold anything else, or end early.
    static std::optional<SerializablePlayerPrefs> Read(std::string_view bytes);
};

}  // namespace Game
