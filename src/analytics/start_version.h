#pragma once

#include <string>

namespace Game {

class ISaveStorage;
struct GameVersion;

/// The full version of the player's first run, which the save keeps under "analytics_start_version": the running one
/// is stored when the save holds none, and a stored one is never replaced. Letters and analytics ask for it.
std::string RecordStartVersion(ISaveStorage& save, const GameVersion& running);

}  // namespace Game
