/*
 * Finds, lists and removes the files of downloaded bundles directly on disk, with no state of its
 * own, so each answer reflects the folder at that moment.
 */
#include "engine/assets/downloads/bundle_cache.h"

#include <algorithm>

#include "engine/assets/catalog.h"
#include "engine/runtime/runtime.h"

namespace Engine::BundleCache {
namespace {

std::filesystem::path GetFolder() {
    return Runtime::Options().DataDirectory / "bundles";
}

std::vector<std::string> ListNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With the error code a missing folder gives an empty list instead of an exception. The order
    // of a directory's entries is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

std::filesystem::path GetPath(std::string_view label, std::string_view hash) {
    return GetFolder() / label / hash;
}

std::vector<std::string> GetLabels() {
    return ListNames(GetFolder());
}

std::vector<std::string> GetVersions(std::string_view label) {
    return ListNames(GetFolder() / label);
}

bool Remove(std::string_view label, std::string_view hash) {
    // The label is checked before it is joined to a path, and the hash must be one of the names
    // listed there, so a value such as "../x" removes nothing.
    if (!Catalog::IsValidLabel(label) || std::ranges::count(GetVersions(label), hash) == 0) {
        return false;
    }
    std::error_code ignored;
    const bool isRemoved = std::filesystem::remove(GetPath(label, hash), ignored);
    std::filesystem::remove(GetFolder() / label, ignored);  // It goes only when it is empty.
    return isRemoved;
}

}  // namespace Engine::BundleCache
