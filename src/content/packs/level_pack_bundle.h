#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// One bundle file of an older level pack, lying by itself in a folder of the data folder instead of in the content
/// cache. It is a bundle of this release when its bytes are exactly those of the catalog's bundle of its label; what it
/// holds is then what the catalog lists for that bundle, and its assets load through the engine like any other.
class LevelPackBundle {
public:
    /// Null when the file is missing or unreadable, or is not the bundle `label` of this release: damaged, cut short,
    /// or made for another. A downloadable bundle is put into the content cache, where the engine reads it.
    static std::shared_ptr<const LevelPackBundle> LoadFromFile(const std::filesystem::path& path, std::string label);
    /// The bundle `label` that ships with the program, or null when the catalog lists no such shipped bundle.
    static std::shared_ptr<const LevelPackBundle> LoadShipped(std::string label);

    const std::string& GetLabel() const { return _label; }
    /// The keys of its scenes, in alphabetical order.
    std::vector<std::string> GetAllScenePaths() const;
    /// The keys of all its assets, in alphabetical order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

private:
    explicit LevelPackBundle(std::string label) : _label(std::move(label)) {}

    std::string _label;
};

}  // namespace Game
