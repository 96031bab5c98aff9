#pragma once

#include <map>
#include <set>

#include "engine/assets/catalog.h"
#include "tools/bake/importer.h"

namespace Bake {

struct BakedAsset {
    std::string Bytes;
    SourcePlace Place;
    std::string Label;
};

/// By type and key, so that the order in which importers finish does not show in the output.
using BakedAssets = std::map<std::pair<std::string, std::string>, BakedAsset>;

/// Writes the `assets/` and `content/` folders. It leaves alone every file that is already as it should be.
class Output {
public:
    /// `labels` is the tree of `bundles.yaml`.
    Output(const std::filesystem::path& folder, const YamlNode& labels);

    const std::string& ChooseLabel(std::string_view type, const std::string& key) const;
    void Write(const BakedAssets& assets, std::span<const Source> serverFiles);

private:
    struct Bundle {
        Engine::BundleInfo Info;
        std::vector<std::string> Patterns;
        std::string Bytes;
    };

    void AddLabel(const YamlNode& label, const YamlNode& all);
    void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    void RemoveOtherFiles(const std::filesystem::path& folder) const;

    std::filesystem::path _shipped;
    std::filesystem::path _content;
    std::vector<Bundle> _bundles;
    std::set<std::filesystem::path> _written;
};

}  // namespace Bake
