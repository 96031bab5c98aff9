#pragma once

#include <filesystem>

/// The folder that keeps a player's preferences, caches and downloads between runs.
namespace Engine::DataDirectory {

/// "$XDG_DATA_HOME/<application>", or "~/.local/share/<application>".
std::filesystem::path GetDefault(const std::filesystem::path& application);

/// The folder of this run. The first call makes it and locks it until the run ends; it throws `std::runtime_error`,
/// with one line for the player, when it cannot be used or another run holds it.
const std::filesystem::path& Open();

}  // namespace Engine::DataDirectory
