/*
 * Merges the files of several layers into one map from relative name to real path. The constructor
 * only lists the files; GetFingerprint describes them by size and time, and Read loads the ones
 * that an importer asks for. A file's first folder decides which importer it belongs to.
 */
#include "tools/bake/source_tree.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/catalog.h"
#include "engine/assets/files.h"
#include "engine/data/files.h"

namespace Bake {
namespace {

std::string DescribeFile(const std::filesystem::path& path) {
    return fmt::format("{} {} {}\n", path.string(), file_size(path), last_write_time(path).time_since_epoch().count());
}

bool IsInFolder(const std::string& name, std::string_view folder) {
    // The slash keeps "scenes2/a.yaml" out of "scenes". When the name is just the folder, the
    // index equals its length, where a std::string holds a null character.
    return name.starts_with(folder) && name[folder.size()] == '/';
}

bool IsClaimed(const std::string& name) {
    const auto claims = [&](const Importer* importer) { return IsInFolder(name, importer->Folder); };
    // "server" counts as claimed although it is tested apart from the importers, so its files do
    // not turn up among the unclaimed ones.
    return IsInFolder(name, "server") || std::ranges::any_of(Importer::GetAll(), claims);
}

}  // namespace

SourceTree::SourceTree(const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        std::error_code noFolder;
        // With the error code, a layer that lacks this folder gives an empty iteration instead of
        // an exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(layer.Root / layer.Only, noFolder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                // Names are relative to the layer's root even when Only narrows the search. A
                // later layer replaces an earlier one's file of the same name.
                _files[entry.path().lexically_relative(layer.Root)] = entry.path();
            }
        }
    }
}

std::string SourceTree::GetFingerprint() const {
    std::string listing = DescribeFile(Engine::GetProgramPath());
    for (const auto& [name, path] : _files) {
        listing += DescribeFile(path);
    }
    return Engine::HashContent(listing);
}

std::vector<Source> SourceTree::Read(std::string_view folder, std::string_view extension) const {
    // Skips the folder and its slash: "templates/ui/Button.yaml" read from "templates" gets the
    // key "ui/Button".
    const size_t keyStart = folder.empty() ? 0 : folder.size() + 1;
    std::vector<Source> sources;
    for (const auto& [name, path] : _files) {
        if (name.ends_with(extension) && (folder.empty() ? !IsClaimed(name) : IsInFolder(name, folder))) {
            const std::string key = std::filesystem::path(name.substr(keyStart)).replace_extension();
            sources.push_back({key, path.extension(), path, Engine::ReadFile(path)});
        }
    }
    // The map is sorted by names with extensions, which can differ from the order of keys:
    // "a-b.png" comes before "a.png", but "a" before "a-b". Files with equal keys keep the map's
    // order.
    std::ranges::stable_sort(sources, {}, &Source::Key);
    return sources;
}

}  // namespace Bake
