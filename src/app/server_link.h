#pragma once

#include <string>

namespace Game {

/// Settings, saves and caches name the server only by this address, wherever it really runs: content lies under
/// "/content/" and the backend under "/backend".
inline constexpr char ServerAddress[] = "http://brassvale.local";

/// Decides where `ServerAddress` leads for the rest of the run, given the value of `--server`.
///
/// - Empty: to a server inside this process, with its data in the game's folder. If that cannot start, the error is
///   logged and the game plays offline.
/// - "none": nowhere.
/// - A URL: there.
void LinkServer(const std::string& choice);

}  // namespace Game
