#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The downloaded bundles: in the data folder, a folder for each label with a file for each version, named by its hash.
namespace Engine::BundleCache {

std::filesystem::path GetPath(std::string_view label, std::string_view hash);

/// In alphabetical order.
std::vector<std::string> GetLabels();
std::vector<std::string> GetVersions(std::string_view label);

/// Assets that are already loaded stay usable. False when there was nothing to remove, or it could not be done.
bool Remove(std::string_view label, std::string_view hash);

}  // namespace Engine::BundleCache
